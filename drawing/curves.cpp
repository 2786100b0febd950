// Centripetal Catmull-Rom curves (Barry-Goldman form, which neither loops nor cusps between close
// points) and the Fritsch-Carlson monotone cubic.
#include "drawing/curves.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace drawing {
namespace {

// Each segment gets two points for every started half pixel of its chord, so they lie about
// 0.25 px apart; trace() fills in between them.
constexpr double kHalfPixel = 0.5;

Vec lerp(Vec a, Vec b, double ta, double tb, double t) {
    if (tb == ta) return a;
    const double u = (t - ta) / (tb - ta);
    return {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u};
}

double knot_gap(Vec a, Vec b) {
    // Square root of the chord length: the centripetal parametrisation.
    return std::max(1e-6, std::sqrt(std::hypot(b.x - a.x, b.y - a.y)));
}

void append_segment(std::vector<Vec>& out, Vec p0, Vec p1, Vec p2, Vec p3) {
    const double t0 = 0;
    const double t1 = t0 + knot_gap(p0, p1);
    const double t2 = t1 + knot_gap(p1, p2);
    const double t3 = t2 + knot_gap(p2, p3);
    const double length = std::hypot(p2.x - p1.x, p2.y - p1.y);
    const int n = std::max(2, static_cast<int>(std::ceil(length / kHalfPixel)) * 2);
    for (int i = 1; i <= n; ++i) {
        const double t = t1 + (t2 - t1) * i / n;
        const Vec a1 = lerp(p0, p1, t0, t1, t);
        const Vec a2 = lerp(p1, p2, t1, t2, t);
        const Vec a3 = lerp(p2, p3, t2, t3, t);
        const Vec b1 = lerp(a1, a2, t0, t2, t);
        const Vec b2 = lerp(a2, a3, t1, t3, t);
        out.push_back(lerp(b1, b2, t1, t2, t));
    }
}

}  // namespace

Vec reflect(Vec end, Vec next) { return {2 * end.x - next.x, 2 * end.y - next.y}; }

std::vector<Vec> smooth_run(std::span<const Vec> points, Vec before, Vec after) {
    std::vector<Vec> out;
    if (points.empty()) return out;
    out.push_back(points[0]);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec p0 = i == 0 ? before : points[i - 1];
        const Vec p3 = i + 2 < points.size() ? points[i + 2] : after;
        append_segment(out, p0, points[i], points[i + 1], p3);
    }
    return out;
}

double monotone_cubic(std::span<const double> xs, std::span<const double> ys, double x) {
    const std::size_t n = xs.size();
    if (n < 2 || ys.size() != n) throw std::invalid_argument("drawing: too few knots");
    if (x <= xs.front()) return ys.front();
    if (x >= xs.back()) return ys.back();
    const auto upper = std::upper_bound(xs.begin(), xs.end(), x);
    const std::size_t i = static_cast<std::size_t>(upper - xs.begin()) - 1;

    auto secant = [&](std::size_t k) { return (ys[k + 1] - ys[k]) / (xs[k + 1] - xs[k]); };
    // Slope at knot k: zero at the ends and at a peak or a flat, else the weighted harmonic mean of
    // the two secants, which keeps the piece between two knots within their values.
    auto slope = [&](std::size_t k) {
        if (k == 0 || k == n - 1) return 0.0;
        const double s0 = secant(k - 1), s1 = secant(k);
        if (s0 * s1 <= 0) return 0.0;
        const double h0 = xs[k] - xs[k - 1], h1 = xs[k + 1] - xs[k];
        const double w0 = 2 * h1 + h0, w1 = h1 + 2 * h0;
        return (w0 + w1) / (w0 / s0 + w1 / s1);
    };

    const double h = xs[i + 1] - xs[i];
    const double t = (x - xs[i]) / h;
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * ys[i] + (t3 - 2 * t2 + t) * h * slope(i) +
           (-2 * t3 + 3 * t2) * ys[i + 1] + (t3 - t2) * h * slope(i + 1);
}

}  // namespace drawing
