// Decodes every embedded frame and crops it to what the window can show. One pass over each
// frame gives all the hashes that recognising it needs, whole and by bands of rows.
#include "reference_frames.h"

#include <algorithm>
#include <ranges>
#include <set>
#include <stdexcept>
#include <string>

#include "bmp/bmp.h"
#include "frames/frame_files.h"
#include "frames/frame_set.h"

namespace e2e {

namespace {

constexpr int kBandHeight = 8;
// 550 / 8 gives 68 bands over rows 0 to 543; rows 544 to 549 hash into slot 68, which choose_probe
// never takes.
constexpr int kBands = kVisibleHeight / kBandHeight;  // whole bands; the rows below them lie in none

// FNV-1a over pixels.
constexpr std::uint64_t kHashStart = 14695981039346656037ull;
constexpr std::uint64_t kHashPrime = 1099511628211ull;

// One FNV-1a step, taken over a whole 32-bit pixel rather than a byte.
std::uint64_t mix(std::uint64_t h, std::uint64_t value) { return (h ^ value) * kHashPrime; }

template <class Range>
std::uint64_t hash(const Range& pixels) {
    std::uint64_t h = kHashStart;
    for (const std::uint32_t p : pixels) h = mix(h, p);
    return h;
}

// One hash per band of a frame, and one more for the rows below the last band.
using BandHashes = std::array<std::uint64_t, kBands + 1>;

struct Probe {
    std::vector<int> bands;                 // in the order taken
    std::vector<std::uint64_t> signatures;  // per frame, its chosen bands' hashes combined
};

// Greedily takes the band that tells the most frames apart until every frame stands alone.
Probe choose_probe(const std::vector<BandHashes>& band_hashes) {
    // Every signature starts at 0, so all frames look alike until bands are mixed in;
    // identify_by_probe starts from 0 too and mixes bands in the same order.
    Probe probe{{}, std::vector<std::uint64_t>(band_hashes.size(), 0)};
    std::vector<std::uint64_t>& signatures = probe.signatures;
    while (true) {
        const std::size_t count = std::set<std::uint64_t>(signatures.begin(), signatures.end()).size();
        if (count == signatures.size()) return probe;
        int best = -1;
        // A band is taken only if it strictly raises the number of distinct signatures, so each
        // round makes progress and the loop ends.
        std::size_t best_count = count;
        for (int band = 0; band < kBands; ++band) {
            std::set<std::uint64_t> with;
            for (std::size_t i = 0; i < signatures.size(); ++i) with.insert(mix(signatures[i], band_hashes[i][band]));
            if (with.size() > best_count) {
                best_count = with.size();
                best = band;
            }
        }
        // Reached when frames still share a signature and no band splits them further.
        if (best < 0) throw std::runtime_error("no rows tell the frames apart");
        probe.bands.push_back(best);
        for (std::size_t i = 0; i < signatures.size(); ++i) signatures[i] = mix(signatures[i], band_hashes[i][best]);
    }
}

}  // namespace

ReferenceFrames::ReferenceFrames(ChannelBits colours) {
    std::vector<BandHashes> band_hashes;
    for (int index = 0; index < frame_set::kFrames; ++index) {
        const bmp::Bitmap bitmap = bmp::read(qlm::frame_file(index));
        Frame frame;
        for (std::size_t i = 0; i < frame.colours.size(); ++i) {
            const bmp::Rgb c = bitmap.palette[i];
            // The palette is rounded to the screen's depth before any hashing, so the hashes match
            // pixels captured from that screen.
            frame.colours[i] = rounded_to(std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b, colours);
        }
        frame.indices.reserve(kVisibleWidth * kVisibleHeight);
        std::uint64_t whole = kHashStart;
        BandHashes bands;
        bands.fill(kHashStart);
        for (int y = 0; y < kVisibleHeight; ++y) {
            const std::uint8_t* row = bitmap.pixels.data() + static_cast<std::size_t>(y * bitmap.width);
            // For example, y = 549 gives 549 / 8 = 68, the slot for the rows below the last band.
            std::uint64_t& band = bands[static_cast<std::size_t>(y / kBandHeight)];
            for (int x = 0; x < kVisibleWidth; ++x) {
                const std::uint32_t pixel = frame.colours[row[x]];
                whole = mix(whole, pixel);
                band = mix(band, pixel);
            }
            frame.indices.insert(frame.indices.end(), row, row + kVisibleWidth);
        }
        // emplace leaves the map unchanged when the hash is already there, so a repeated whole
        // hash throws.
        if (!by_hash_.emplace(whole, index).second) {
            throw std::runtime_error("frame " + std::to_string(index) + " looks like another one");
        }
        frames_.push_back(std::move(frame));
        band_hashes.push_back(bands);
    }

    const Probe probe = choose_probe(band_hashes);
    int bottom = 0;
    // The rows read back run from the highest chosen band to the bottom of the lowest: bands 3 and
    // 10 give y = 24 and height 88 - 24 = 64, the unchosen rows between them being skipped.
    probe_rows_.y = kVisibleHeight;
    for (const int band : probe.bands) {
        probe_.push_back({band * kBandHeight, kBandHeight});
        probe_rows_.y = std::min(probe_rows_.y, band * kBandHeight);
        bottom = std::max(bottom, (band + 1) * kBandHeight);
    }
    probe_rows_.height = bottom - probe_rows_.y;
    for (std::size_t i = 0; i < frames_.size(); ++i) by_probe_.emplace(probe.signatures[i], static_cast<int>(i));
}

int ReferenceFrames::identify_by_probe(const Pixels& rows) const {
    if (rows.size() != static_cast<std::size_t>(probe_rows_.height * kVisibleWidth)) return -1;
    std::uint64_t signature = 0;
    for (const Rows band : probe_) {
        // Band offsets are taken relative to probe_rows_.y, the first row read back.
        const auto first = rows.begin() + (band.y - probe_rows_.y) * kVisibleWidth;
        signature = mix(signature, hash(std::ranges::subrange(first, first + band.height * kVisibleWidth)));
    }
    const auto found = by_probe_.find(signature);
    return found == by_probe_.end() ? -1 : found->second;
}

int ReferenceFrames::identify(const Pixels& shown) const {
    const auto found = by_hash_.find(hash(shown));
    if (found == by_hash_.end()) return -1;
    const Frame& frame = frames_[static_cast<std::size_t>(found->second)];
    // A hash match alone may be a collision, so every pixel is compared against the frame's table
    // colours before the index is returned.
    if (shown.size() != frame.indices.size()) return -1;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] != frame.colours[frame.indices[i]]) return -1;
    }
    return found->second;
}

}  // namespace e2e
