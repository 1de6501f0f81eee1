#pragma once

#include <map>
#include <unordered_map>

#include "host/core/FileStream.h"
#include "host/core/HeldFolder.h"
#include "host/core/IDs.h"
#include "host/document/pictures/Picture.h"

namespace host {

/// Where a document may read pictures: below any folder of `within` but below none of `except`, through no symbolic
/// link from there on. With nothing `within`, any file may be read.
struct LinkScope {
    std::vector<IDFile> within;
    std::vector<IDFile> except;

    /// The folder of `within` that the file lies below, judged by the paths alone: nothing when the file is out of
    /// scope.
    std::optional<IDFile> FolderOf(const IDFile& file) const;
};

/// The pictures that one document has read. It stands outside the journal, so a rollback costs no second reading.
class PictureCache {
public:
    /// What the file holds now, or why it cannot be shown. While the file stays the same, this costs one look at its
    /// attributes, for a failure too. A file larger than limits::kMaxPictureFileBytes is refused unread.
    Result<std::shared_ptr<const Picture>> Read(const IDFile& file);
    /// From now on only files within the scope are read; others cannot be.
    void KeepWithin(LinkScope scope);
    const LinkScope& Scope() const { return scope_; }
    /// Why Read refuses the file, if it does: it lies out of scope, behind a link, or is no plain file. A file that is
    /// merely missing is no refusal.
    Status MayRead(const IDFile& file) const;
    /// Equal bytes give the same picture, wherever they come from.
    Result<std::shared_ptr<const Picture>> FromBytes(std::string bytes);

    /// The link that last showed the file. It may since have gone, or have been pointed elsewhere.
    UID& LastLinkTo(const IDFile& file) { return files_[file].link; }

private:
    struct KnownFile {
        /// Of the file as it was read; none where it may have changed since.
        std::optional<FileIdentity> identity;
        std::weak_ptr<const Picture> picture;
        /// Why the file, as it was read, cannot be shown. A job of many records names it in each.
        std::optional<Error> failure;
        UID link = kInvalidUID;
    };

    /// The folder that holds the file, held from the first look into it on, and reached within the scope through no
    /// symbolic link.
    Result<const HeldFolder*> FolderOf(const IDFile& file) const;
    /// Nothing for a file that is not there. What is opened is what is then read.
    Result<std::optional<FileReader>> OpenFile(const IDFile& file) const;
    Result<std::shared_ptr<const Picture>> ReadAnew(const FileReader& source);
    void DropUnusedPictures();

    LinkScope scope_;
    /// A look into one costs no walk down to it again.
    mutable std::map<IDFile, HeldFolder> folders_;
    std::map<IDFile, KnownFile> files_;
    std::unordered_map<std::string_view, std::shared_ptr<const Picture>> byContent_;
    size_t bytesSinceDropping_ = 0;
};

}  // namespace host
