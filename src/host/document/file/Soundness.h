#pragma once

#include <set>
#include <unordered_map>

#include "host/document/Document.h"

namespace host {
class PageItem;
class Story;
}  // namespace host

namespace host::file {

/// Refuses more layers than a document may have, by the reader and the writer alike.
Status CheckLayerCount(int64_t count);

/// Checks what no single value shows: how deep an object lies, what its transforms add up to, and that neither threads
/// nor masters lead in a circle. What passes can be walked, composed and painted.
class Soundness {
public:
    /// The document must be complete.
    explicit Soundness(const IDocument& document);

    Status Check(const DatabaseObject& object);
    /// Whether Check would pass the item, which must stand in the document, with that transform in place of its own:
    /// so a change that saving would refuse is refused where it is made.
    Status CheckTransform(const PageItem& item, const PMMatrix& transform);

private:
    /// The worst that can happen on the way from an object's coordinates to its spread's. There can be several ways,
    /// since an inline item may end up in any frame of its story.
    struct Reach {
        int32_t depth = 0;
        double largestScale = 1;
        double smallestScale = 1;
        PMReal offset = 0;

        Reach Within(const PMMatrix& transform) const;
        Reach WorseOf(const Reach& other) const;
    };

    static Status CheckScales(const Reach& reach);
    static Status CheckPlace(const Reach& reach, const PageItem& item);
    Status CheckMasters(const Page& page) const;
    /// `levelsBelow` counts the way up so far, and so ends a circle.
    Result<Reach> ReachOf(const DatabaseObject* object, int32_t levelsBelow);
    Result<Reach> ReachOfStory(const Story& story, int32_t levelsBelow);

    std::set<UIDRef> masterSpreads_;
    std::unordered_map<UID, Reach> threads_;
};

}  // namespace host::file
