// Where the mechanism's parts lie: the camshaft and cam, the lever of each frame set, the roller's
// pose and the lower member's travel at each cam step, and the member and link that follow them.
// Pure geometry in canvas coordinates; the parts' drawing is elsewhere.
#pragma once

#include <array>
#include <vector>

#include "drawing/raster.h"
#include "frames/frame_set.h"

namespace drawing {

inline constexpr Vec kShaftCentre{289.5, 194.5};
inline constexpr double kShaftRadius = 67.5;
inline constexpr double kCamBaseRadius = 86;
// The rightmost x the cam's outline takes: its nose passes right beside the housing wall at x 430,
// and the cam must not touch it.
inline constexpr double kCamReach = 429.4;

inline constexpr Vec kLeverPivot{224, 316};
inline constexpr Vec kRollerRest{223, 315};
// The roller's running surface, the outer circle of its outer ring. The roller hides all that
// lies under that ring's pixels (within 0.75 px outside the circle), so a line that runs under
// the roller stops at the ring rather than beside it.
inline constexpr double kRollerRadius = 51;
inline constexpr double kRollerCoverRadius = kRollerRadius + 0.75;

// Angles are degrees, clockwise on screen from the +x direction.
Vec turn_about(Vec p, Vec centre, double degrees);
Vec on_circle(Vec centre, double radius, double degrees);
double direction_from(Vec centre, Vec p);
double distance(Vec a, Vec b);
// The first of `points` that lies nearest `p`; `points` must not be empty.
std::vector<Vec>::const_iterator nearest_to(const std::vector<Vec>& points, Vec p);

// Cam: radius at an angle from the nose (positive ahead of it in the turning direction), and the
// nose direction at cam step 0 to 23.
double cam_radius(double degrees_from_nose);
double cam_nose_direction(int step);
// Closed outline of the cam at `step`, a point every ~0.1 degrees.
std::vector<Vec> cam_outline(int step);
// Where the cam at `step` drives a roller centred at `roller`: the point of its outline nearest
// that centre.
Vec cam_contact(int step, Vec roller);
// Whether `p` lies inside the cam's outline at `step`.
bool inside_cam(int step, Vec p);

// Lever outline points 1 to 25 of frame set 0 to 2, and its turn from set 1's angle.
const std::array<Vec, 25>& lever_points(int set);
double lever_turn(int set);

// The roller and the member move in cam steps 1 to 9 and lie a pixel from rest in steps 0 and 10;
// from step 11 on every set is at rest.
inline constexpr int kLastStepOffRest = 10;

struct Pose {
    Vec roller;  // roller centre
    int travel;  // lower member's travel along its own axis, whole pixels
};
Pose pose(int set, int step);

// Lower member at `travel`: corners (top-left, top-right, bottom-right, bottom-left), slot walls,
// and the seat at the bottom of the slot.
struct Member {
    std::array<Vec, 4> corners;
    std::array<Vec, 2> left_wall;
    std::array<Vec, 2> right_wall;
    Vec seat_centre;
};
inline constexpr double kSeatRadius = 19;
Member member_at(int travel);

// The housing's guide walls, along the member's left and right long sides.
inline constexpr std::array<Vec, 2> kLeftGuideWall{{{212, 430}, {247, 510}}};
inline constexpr std::array<Vec, 2> kRightGuideWall{{{266, 407}, {303, 490}}};

}  // namespace drawing
