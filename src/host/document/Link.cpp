/*
 * Ties pictures in a document to their files and places them in frames. Pictures are read through
 * the document's PictureCache, which also remembers the last link to a file, and LinkFor reuses
 * that link while it still shows the picture just read. A link whose file can no longer be read
 * falls back on a preview.
 */
#include "host/document/Link.h"

#include "host/document/Document.h"
#include "host/document/Frame.h"
#include "host/document/Graphic.h"
#include "host/document/pictures/PictureCache.h"

namespace host {
namespace {

Link& LinkFor(IDocument& document, const IDFile& file, const std::shared_ptr<const Picture>& picture) {
    UID& last = document.Pictures().LastLinkTo(file);
    // The remembered link may since have been relinked, embedded or gone missing, so its file and
    // state are checked again.
    if (auto* link = document.Ref(last).Find<Link>();
        link && link->File() == file && link->State() == LinkState::kNormal) {
        // This compares pointers, so a link is shared only for the very same picture object.
        if (link->Shown() == picture) return *link;
        // Left as it is, it would show the newer picture once the document is opened again.
        Assert(static_cast<bool>(link->Embed()));
    }
    auto& link = document.GetDataBase().New<Link>(Link::Resource{file, LinkState::kNormal, picture});
    last = link.GetUID();
    return link;
}

}  // namespace

std::shared_ptr<const Picture> Link::Shown() const {
    return resource_->picture ? resource_->picture : resource_->preview;
}

std::shared_ptr<const Picture> Link::Preview() const {
    if (!resource_->picture) return resource_->preview;
    const auto preview = resource_->picture->MakePreview();
    return preview ? *preview : nullptr;
}

void Link::UpdateState() {
    // The order matters: an embedded link never reaches Relink, a successful Relink is the whole
    // update, and a link already missing keeps its preview.
    if (State() == LinkState::kEmbedded || Relink(File()) || State() == LinkState::kMissing) return;
    // The new record is built before it is assigned, so Preview can still draw on the picture that
    // is dropped here.
    resource_.Edit(*this) = {File(), LinkState::kMissing, nullptr, Preview()};
}

Status Link::Relink(const IDFile& file) {
    PictureCache& cache = DocumentOf(*this).Pictures();
    const auto picture = cache.Read(file);
    if (!picture) return picture.GetError();
    resource_.Edit(*this) = {file, LinkState::kNormal, *picture};
    cache.LastLinkTo(file) = GetUID();
    return {};
}

Status Link::Embed() {
    if (State() == LinkState::kMissing) {
        return Error{.cause = "a missing picture cannot be embedded", .file = File().SystemPath()};
    }
    resource_.Edit(*this).state = LinkState::kEmbedded;
    return {};
}

Result<Graphic*> PlacePicture(Frame& frame, const IDFile& file) {
    Assert(frame.Role() != FrameRole::kText);
    IDocument& document = DocumentOf(frame);
    const auto picture = document.Pictures().Read(file);
    if (!picture) return picture.GetError();

    // The link comes after the read, so a file that cannot be read leaves no unused link behind.
    const UID link = LinkFor(document, file, *picture).GetUID();
    auto& graphic = frame.GetDataBase().New<Graphic>(link, (*picture)->NaturalBounds());
    graphic.SetTransform(PMMatrix::Translation(frame.Bounds().left, frame.Bounds().top));
    frame.SetGraphic(graphic);
    return &graphic;
}

}  // namespace host
