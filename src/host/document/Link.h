#pragma once

#include "host/core/Database.h"
#include "host/core/Files.h"
#include "host/document/pictures/Picture.h"

namespace host {

class Frame;
class Graphic;

enum class LinkState { kNormal, kMissing, kEmbedded };

/// A picture file that a document uses, shared by all the graphics that show it.
class Link final : public DatabaseObject {
public:
    static constexpr ClassID kBossClass = kLinkBoss;

    struct Resource {
        IDFile file;
        LinkState state = LinkState::kMissing;
        /// Null only while the link is missing.
        std::shared_ptr<const Picture> picture;
        /// Set once the picture is gone; until then Preview makes it when asked.
        std::shared_ptr<const Picture> preview;
    };

    Link(const UIDRef& self, Resource resource) : DatabaseObject(kBossClass, self), resource_(std::move(resource)) {}

    /// An embedded link remembers where it came from.
    const IDFile& File() const { return resource_->file; }
    LinkState State() const { return resource_->state; }

    /// What is drawn: the picture or, while the link is missing, its preview. Null when there is neither.
    std::shared_ptr<const Picture> Shown() const;
    std::shared_ptr<const Picture> Preview() const;

    /// Looks at the file again: it may have gone, come back or changed. One that cannot be read counts as missing.
    /// An embedded link stays as it is.
    void UpdateState();
    /// Shows another file from now on. A failure changes nothing.
    Status Relink(const IDFile& file);
    /// Keeps the picture that it shows in the document from now on, whatever has become of the file. Fails for a
    /// missing link.
    Status Embed();

private:
    Journalled<Resource> resource_;
};

/// Replaces the graphic of the frame, which must not be a text frame, by the picture in the file: at its natural size,
/// in the frame's top left corner. A failure changes nothing. However often a file is placed, it is read once for as
/// long as it stays the same, rollbacks or not. If it has changed, the graphics placed before keep their picture: their
/// link is embedded.
Result<Graphic*> PlacePicture(Frame& frame, const IDFile& file);

}  // namespace host
