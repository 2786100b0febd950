// Smooth courses through given points: centripetal Catmull-Rom curves for the lever's rounded
// edges, and a monotone cubic for the cam's radius between its tabulated angles.
#pragma once

#include <span>
#include <vector>

#include "drawing/raster.h"

namespace drawing {

// Points along a smooth curve through every one of `points`, first to last, close enough for
// trace(). `before` and `after` stand for the neighbours beyond the ends and set the curve's
// direction there; reflect() gives the neighbour that lets an end start straight for its next point.
std::vector<Vec> smooth_run(std::span<const Vec> points, Vec before, Vec after);
Vec reflect(Vec end, Vec next);

// The value at `x` of the piecewise cubic through (xs[i], ys[i]) whose slopes keep it monotone
// between knots (no overshoot past a tabulated value), flat at both end knots; xs ascending.
double monotone_cubic(std::span<const double> xs, std::span<const double> ys, double x);

}  // namespace drawing
