#pragma once

#include <array>
#include <vector>

#include "host/core/Geometry.h"

namespace host {

/// An outline of straight lines and cubic curves. Fills follow the non-zero winding rule.
class Path {
public:
    enum class Verb { kMove, kLine, kCurve, kClose };

    struct Segment {
        Verb verb;
        /// A move and a line use the first point; a curve has two control points and then its end.
        std::array<PMPoint, 3> points;
    };

    /// Clockwise from the top left corner, as are the radii. A radius is cut to half the shorter side.
    static Path Rectangle(const PMRect& box, const std::array<PMReal, 4>& cornerRadii = {});
    /// Clockwise from the leftmost point.
    static Path Oval(const PMRect& box);
    static Path Line(PMPoint from, PMPoint to);

    void MoveTo(PMPoint point) { segments_.push_back({Verb::kMove, {point}}); }
    void LineTo(PMPoint point) { segments_.push_back({Verb::kLine, {point}}); }
    void CurveTo(PMPoint first, PMPoint second, PMPoint end) {
        segments_.push_back({Verb::kCurve, {first, second, end}});
    }
    void Close() { segments_.push_back({Verb::kClose}); }

    const std::vector<Segment>& Segments() const { return segments_; }

private:
    void QuarterArc(PMPoint from, PMPoint corner, PMPoint to);

    std::vector<Segment> segments_;
};

}  // namespace host
