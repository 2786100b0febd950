// The mechanism's measured tables: cam radii, lever outlines, poses by cam step, and the lower
// member at rest, with the few formulas that move them.
#include "drawing/mechanism.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "drawing/curves.h"

namespace drawing {
namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Cam radius every 10 degrees from the nose; the end knots sit on the base circle so the lobe
// leaves it without a kink.
constexpr std::array<double, 18> kCamAngles{-80, -70, -60, -50, -40, -30, -20, -10, 0,
                                            10,  20,  30,  40,  50,  60,  70,  80,  90};
constexpr std::array<double, 18> kCamRadii{86,  87,  88,  92,  103, 120, 133, 139, 141,
                                           140, 136, 129, 121, 109, 98,  90,  87,  86};

constexpr double kNoseAtStepZero = 37;
constexpr double kDegreesPerStep = 15;

constexpr std::array<std::array<Vec, 25>, frame_set::kSets> kLeverPoints{{
    {{{47, 327},  {186, 262}, {203, 254}, {222, 250}, {246, 255}, {258, 259}, {264, 265},
      {245, 268}, {230, 272}, {212, 281}, {200, 300}, {197, 314}, {196, 332}, {196, 347},
      {198, 362}, {202, 383}, {209, 401}, {202, 407}, {200, 414}, {201, 422}, {205, 432},
      {180, 442}, {89, 442},  {68, 418},  {46, 369}}},
    {{{73, 223},  {224, 250}, {242, 253}, {260, 261}, {277, 279}, {284, 289}, {286, 298},
      {268, 289}, {254, 283}, {234, 281}, {213, 289}, {203, 299}, {192, 313}, {183, 325},
      {176, 339}, {167, 358}, {163, 377}, {153, 378}, {148, 382}, {144, 389}, {142, 400},
      {115, 394}, {41, 342},  {38, 310},  {48, 257}}},
    {{{140, 160}, {257, 259}, {271, 271}, {283, 287}, {288, 311}, {289, 323}, {286, 332},
      {275, 315}, {266, 303}, {250, 291}, {228, 287}, {214, 291}, {198, 297}, {184, 303},
      {171, 312}, {153, 324}, {140, 338}, {131, 334}, {125, 335}, {118, 339}, {111, 347},
      {90, 329},  {53, 247},  {66, 217},  {101, 177}}},
}};

// Set 0 is set 1 turned anticlockwise, set 2 clockwise, about the lever pivot.
constexpr std::array<double, frame_set::kSets> kLeverTurn{-35, 0, 30};

// Roller centre and travel at steps 0 to 10; steps 11 to 23 are the rest pose.
struct PoseRow {
    int x, y, travel;
};
constexpr std::array<std::array<PoseRow, 11>, frame_set::kSets> kPoses{{
    {{{223, 316, 1}, {222, 330, 11}, {223, 351, 34}, {225, 366, 50}, {227, 375, 58}, {228, 376, 59},
      {226, 371, 54}, {224, 359, 42}, {222, 341, 24}, {222, 322, 6}, {223, 316, 1}}},
    {{{223, 316, 1}, {217, 323, 6}, {207, 336, 15}, {201, 347, 22}, {196, 356, 29}, {194, 361, 32},
      {195, 361, 31}, {198, 354, 27}, {204, 341, 18}, {218, 321, 4}, {223, 316, 1}}},
    {{{222, 316, 0}, {213, 318, 1}, {199, 325, 2}, {187, 332, 3}, {178, 338, 4}, {172, 343, 5},
      {170, 345, 5}, {172, 343, 5}, {182, 336, 4}, {207, 321, 2}, {222, 315, 0}}},
}};

// The member's long axis is tilted 23.5 degrees from the vertical, lower end to the right.
constexpr Vec kTravelDirection{0.399, 0.917};

constexpr Member kMemberAtRest{
    .corners = {{{207, 415}, {260, 392}, {294, 471}, {241, 494}}},
    .left_wall = {{{209, 416}, {242, 468}}},
    .right_wall = {{{260, 398}, {274, 449}}},
    .seat_centre = {255.5, 454.5},
};

void check_set(int set) {
    if (set < 0 || set >= frame_set::kSets) {
        throw std::invalid_argument("drawing: frame set is not 0 to 2");
    }
}

void check_step(int step) {
    if (step < 0 || step >= frame_set::kStepsPerSet) {
        throw std::invalid_argument("drawing: cam step is not 0 to 23");
    }
}

}  // namespace

Vec turn_about(Vec p, Vec centre, double degrees) {
    const double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    const double dx = p.x - centre.x, dy = p.y - centre.y;
    return {centre.x + c * dx - s * dy, centre.y + s * dx + c * dy};
}

Vec on_circle(Vec centre, double radius, double degrees) {
    return {centre.x + radius * std::cos(radians(degrees)),
            centre.y + radius * std::sin(radians(degrees))};
}

double direction_from(Vec centre, Vec p) {
    return std::atan2(p.y - centre.y, p.x - centre.x) * 180.0 / std::numbers::pi;
}

double distance(Vec a, Vec b) { return std::hypot(b.x - a.x, b.y - a.y); }

std::vector<Vec>::const_iterator nearest_to(const std::vector<Vec>& points, Vec p) {
    return std::min_element(points.begin(), points.end(),
                            [p](Vec a, Vec b) { return distance(a, p) < distance(b, p); });
}

double cam_radius(double degrees_from_nose) {
    double a = std::fmod(degrees_from_nose, 360.0);
    if (a < -180) a += 360;
    if (a >= 180) a -= 360;
    return monotone_cubic(kCamAngles, kCamRadii, a);
}

double cam_nose_direction(int step) {
    check_step(step);
    return kNoseAtStepZero + kDegreesPerStep * step;
}

namespace {

// Radius of the cam's outline at `step` in `direction` (degrees) from the camshaft centre.
double outline_radius(int step, double direction) {
    const double r = cam_radius(direction - cam_nose_direction(step));
    const double c = std::cos(radians(direction));
    // Where the smooth course would cross into the wall's pixel column, the outline runs
    // straight down beside it instead.
    return c > 0 ? std::min(r, (kCamReach - kShaftCentre.x) / c) : r;
}

}  // namespace

std::vector<Vec> cam_outline(int step) {
    constexpr int kSamples = 3600;
    std::vector<Vec> outline;
    outline.reserve(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const double direction = 360.0 * i / kSamples;
        outline.push_back(on_circle(kShaftCentre, outline_radius(step, direction), direction));
    }
    return outline;
}

Vec cam_contact(int step, Vec roller) {
    const std::vector<Vec> outline = cam_outline(step);
    return *nearest_to(outline, roller);
}

bool inside_cam(int step, Vec p) {
    return distance(kShaftCentre, p) < outline_radius(step, direction_from(kShaftCentre, p));
}

const std::array<Vec, 25>& lever_points(int set) {
    check_set(set);
    return kLeverPoints[static_cast<std::size_t>(set)];
}

double lever_turn(int set) {
    check_set(set);
    return kLeverTurn[static_cast<std::size_t>(set)];
}

Pose pose(int set, int step) {
    check_set(set);
    check_step(step);
    if (step > kLastStepOffRest) return {kRollerRest, 0};
    const PoseRow row = kPoses[static_cast<std::size_t>(set)][static_cast<std::size_t>(step)];
    return {{static_cast<double>(row.x), static_cast<double>(row.y)}, row.travel};
}

Member member_at(int travel) {
    const Vec shift{kTravelDirection.x * travel, kTravelDirection.y * travel};
    auto moved = [&](Vec p) { return Vec{p.x + shift.x, p.y + shift.y}; };
    Member m = kMemberAtRest;
    for (Vec& c : m.corners) c = moved(c);
    for (Vec& w : m.left_wall) w = moved(w);
    for (Vec& w : m.right_wall) w = moved(w);
    m.seat_centre = moved(m.seat_centre);
    return m;
}

}  // namespace drawing
