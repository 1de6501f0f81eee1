/*
 * Cuts an outline into a track of straight pieces, and bends a straight line of text along it.
 * AreaAlong makes an area as wide as the track is long, so that text can be set as if in a frame;
 * BendAlong then moves each run and object to the tangent under its middle.
 */
#include "host/text/composer/PathText.h"

namespace host {
namespace {

/// On a quarter circle, a glyph then leans by less than half a degree.
constexpr int32_t kPiecesPerCurve = 128;

PMReal Distance(PMPoint from, PMPoint to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

// A cubic Bézier curve: `t` of 0 gives `from`, 1 gives the last point, and 0.5 weighs the four by
// 1/8, 3/8, 3/8 and 1/8.
PMPoint PointOnCurve(PMPoint from, const std::array<PMPoint, 3>& points, PMReal t) {
    const PMReal s = 1 - t;
    const auto blend = [&](PMReal PMPoint::*axis) {
        return s * s * s * from.*axis + 3 * s * s * t * points[0].*axis + 3 * s * t * t * points[1].*axis +
               t * t * t * points[2].*axis;
    };
    return {blend(&PMPoint::x), blend(&PMPoint::y)};
}

/// No two neighbours coincide, so every piece has a direction.
std::vector<PMPoint> Flatten(const Path& outline) {
    std::vector<PMPoint> track;
    const auto add = [&track](PMPoint point) {
        if (track.empty() || Distance(track.back(), point) > kEpsilon) track.push_back(point);
    };
    for (const Path::Segment& segment : outline.Segments()) {
        if (segment.verb == Path::Verb::kCurve) {
            // A copy, because `add` makes the track grow. The curve starts where the track ends,
            // so an outline must not begin with one.
            const PMPoint from = track.back();
            for (int32_t piece = 1; piece <= kPiecesPerCurve; ++piece) {
                add(PointOnCurve(from, segment.points, static_cast<PMReal>(piece) / kPiecesPerCurve));
            }
        } else {
            // Closing leads back to the track's first corner, and adds nothing if the track is
            // already there.
            add(segment.verb == Path::Verb::kClose ? track.front() : segment.points[0]);
        }
    }
    return track;
}

/// Walks along a track of at least one piece, only ever forwards.
class Walker {
public:
    explicit Walker(std::span<const PMPoint> track) : ahead_(track) {}

    /// Lays the straight line against the track, so that they touch at that distance from their starts.
    PMMatrix TangentAt(PMReal distance) {
        // Passed pieces are gone, so distances must not fall from call to call. The last piece
        // always stays, and what lies beyond the track's end goes straight on along it.
        while (ahead_.size() > 2 && behind_ + PieceLength() < distance) {
            behind_ += PieceLength();
            ahead_ = ahead_.subspan(1);
        }
        const PMReal cosine = (ahead_[1].x - ahead_[0].x) / PieceLength();
        const PMReal sine = (ahead_[1].y - ahead_[0].y) / PieceLength();
        // With pieces of 10 each, a distance of 14 drops the first; the shift by -10 then puts the
        // point 4 beyond the second one's start.
        return PMMatrix::Translation(-behind_, 0).Then({cosine, sine, -sine, cosine, ahead_[0].x, ahead_[0].y});
    }

private:
    PMReal PieceLength() const { return Distance(ahead_[0], ahead_[1]); }

    std::span<const PMPoint> ahead_;
    PMReal behind_ = 0;
};

}  // namespace

TextArea AreaAlong(const Path& outline) {
    TextArea area{.kind = TextArea::Kind::kPath, .track = Flatten(outline)};
    for (size_t index = 1; index < area.track.size(); ++index) {
        area.bounds.right += Distance(area.track[index - 1], area.track[index]);
    }
    return area;
}

void BendAlong(std::span<const PMPoint> track, Line& line) {
    // A single point has no direction, so the line stays straight.
    if (track.size() < 2) return;

    Walker runWalker(track);
    for (GlyphRun& run : line.runs) {
        run.placement = run.placement.Then(runWalker.TangentAt(run.placement.e + run.width / 2));
    }
    // Objects may stand before the last run, and a walker cannot go back, so they need their own.
    Walker objectWalker(track);
    for (PlacedObject& placed : line.objects) {
        const PMPoint middle = placed.placement.Apply(placed.object.Get<PageItem>().BoundsInParent().Center());
        placed.placement = placed.placement.Then(objectWalker.TangentAt(middle.x));
    }
}

}  // namespace host
