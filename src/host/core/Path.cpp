/*
 * Builds outlines of common shapes as lists of move, line, curve and close segments. Rectangle and
 * Oval go round their box in the same direction and leave each rounded turn to QuarterArc, which
 * adds one cubic curve. A curve starts where the segment before it ended, so segments must be
 * added in drawing order.
 */
#include "host/core/Path.h"

#include <algorithm>

namespace host {
namespace {

/// How far towards the corner the control points of a quarter circle lie: 4/3 (sqrt 2 - 1).
constexpr PMReal kArcControl = 0.5522847498307936;

PMPoint Between(PMPoint from, PMPoint to, PMReal share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

}  // namespace

Path Path::Rectangle(const PMRect& box, const std::array<PMReal, 4>& cornerRadii) {
    const PMPoint corners[] = {
        {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
    // The way in which the outline leaves each corner.
    constexpr PMPoint kHeadings[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const PMReal largestRadius = std::min(box.Width(), box.Height()) / 2;

    Path path;
    for (size_t index = 0; index < std::size(corners); ++index) {
        // In a box of 100 by 40, a radius of 30 becomes 20; a negative one becomes 0, a square
        // corner.
        const PMReal radius = std::max(std::min(cornerRadii[index], largestRadius), 0.0);
        const PMPoint corner = corners[index];
        // The outline reaches a corner with the heading it left the previous one by. At index 0
        // that is kHeadings[3], so a radius of 20 starts the arc at (left, top + 20).
        const PMPoint in = kHeadings[(index + 3) % 4];
        const PMPoint out = kHeadings[index];
        const PMPoint arcStart{corner.x - in.x * radius, corner.y - in.y * radius};

        path.segments_.push_back({index == 0 ? Verb::kMove : Verb::kLine, {arcStart}});
        if (radius > 0) path.QuarterArc(arcStart, corner, {corner.x + out.x * radius, corner.y + out.y * radius});
    }
    path.Close();
    return path;
}

Path Path::Oval(const PMRect& box) {
    const PMPoint center = box.Center();
    const PMPoint west{box.left, center.y};
    const PMPoint north{center.x, box.top};
    const PMPoint east{box.right, center.y};
    const PMPoint south{center.x, box.bottom};

    Path path;
    path.MoveTo(west);
    path.QuarterArc(west, {box.left, box.top}, north);
    path.QuarterArc(north, {box.right, box.top}, east);
    path.QuarterArc(east, {box.right, box.bottom}, south);
    path.QuarterArc(south, {box.left, box.bottom}, west);
    path.Close();
    return path;
}

Path Path::Line(PMPoint from, PMPoint to) {
    Path path;
    path.MoveTo(from);
    path.LineTo(to);
    return path;
}

// `from` must already be the current point, as it is not added here. From (0, 20) round (0, 0) to
// (20, 0), the control points are about (0, 8.95) and (8.95, 0).
void Path::QuarterArc(PMPoint from, PMPoint corner, PMPoint to) {
    CurveTo(Between(from, corner, kArcControl), Between(to, corner, kArcControl), to);
}

}  // namespace host
