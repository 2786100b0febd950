// Decodes every embedded frame and crops it to what the window can show.
#include "reference_frames.h"

#include <set>
#include <stdexcept>
#include <string>

#include "bmp/bmp.h"
#include "frames/frame_files.h"

namespace e2e {

std::uint64_t hash(const Pixels& pixels) {
    std::uint64_t h = 14695981039346656037ull;
    for (const std::uint32_t p : pixels) h = (h ^ p) * 1099511628211ull;
    return h;
}

ReferenceFrames::ReferenceFrames(ChannelBits colours) {
    for (int index = 0; index < frame_set::kFrames; ++index) {
        const bmp::Bitmap bitmap = bmp::read(qlm::frame_file(index));
        Pixels visible;
        visible.reserve(kVisibleWidth * kVisibleHeight);
        for (int y = 0; y < kVisibleHeight; ++y) {
            for (int x = 0; x < kVisibleWidth; ++x) {
                const bmp::Rgb c = bitmap.palette[bitmap.pixels[static_cast<std::size_t>(y * bitmap.width + x)]];
                visible.push_back(rounded_to(std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b, colours));
            }
        }
        if (!by_hash_.emplace(hash(visible), index).second) {
            throw std::runtime_error("frame " + std::to_string(index) + " looks like another one");
        }
        frames_.push_back(std::move(visible));
    }
    choose_probe();
}

namespace {

constexpr int kBandHeight = 8;

Pixels band_of(const Pixels& frame, Band band) {
    const auto begin = frame.begin() + band.y * kVisibleWidth;
    return Pixels(begin, begin + band.height * kVisibleWidth);
}

std::uint64_t combined(std::uint64_t so_far, const Pixels& band) {
    return (so_far ^ hash(band)) * 1099511628211ull;
}

}  // namespace

void ReferenceFrames::choose_probe() {
    // Greedily add the band that tells the most frames apart until every frame stands alone.
    std::vector<std::uint64_t> signatures(frames_.size(), 0);
    while (true) {
        const std::set<std::uint64_t> distinct(signatures.begin(), signatures.end());
        if (distinct.size() == frames_.size()) break;
        Band best{0, kBandHeight};
        std::size_t best_count = distinct.size();
        for (int y = 0; y + kBandHeight <= kVisibleHeight; y += kBandHeight) {
            std::set<std::uint64_t> with;
            for (std::size_t i = 0; i < frames_.size(); ++i) {
                with.insert(combined(signatures[i], band_of(frames_[i], {y, kBandHeight})));
            }
            if (with.size() > best_count) {
                best_count = with.size();
                best = {y, kBandHeight};
            }
        }
        if (best_count == distinct.size()) throw std::runtime_error("no rows tell the frames apart");
        probe_.push_back(best);
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            signatures[i] = combined(signatures[i], band_of(frames_[i], best));
        }
    }
    for (std::size_t i = 0; i < frames_.size(); ++i) by_probe_.emplace(signatures[i], static_cast<int>(i));
}

int ReferenceFrames::identify_by_probe(const std::vector<Pixels>& bands) const {
    std::uint64_t signature = 0;
    for (const Pixels& band : bands) signature = combined(signature, band);
    const auto found = by_probe_.find(signature);
    return found == by_probe_.end() ? -1 : found->second;
}

int ReferenceFrames::identify(const Pixels& shown) const {
    const auto found = by_hash_.find(hash(shown));
    if (found == by_hash_.end() || frames_[static_cast<std::size_t>(found->second)] != shown) return -1;
    return found->second;
}

}  // namespace e2e
