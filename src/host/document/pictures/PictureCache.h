#pragma once

#include <map>
#include <unordered_map>

#include "host/core/Files.h"
#include "host/core/IDs.h"
#include "host/document/pictures/Picture.h"

namespace host {

/// The pictures that one document has read. It stands outside the journal, so a rollback costs no second reading.
class PictureCache {
public:
    /// What the file holds now, or why it cannot be shown. While the file stays the same, this costs one look at its
    /// attributes, for a failure too. A file larger than limits::kMaxPictureFileBytes is refused unread.
    Result<std::shared_ptr<const Picture>> Read(const IDFile& file);
    /// From now on only files below the folder, reached through no symbolic link, are read; others cannot be.
    void KeepWithin(const IDFile& folder) { folder_ = folder; }
    /// Empty while any file may be read.
    const IDFile& Folder() const { return folder_; }
    /// Whether Read would look at the file at all.
    bool MayRead(const IDFile& file) const;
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

    /// Nothing for a file that is not there, or is no regular file.
    Result<std::optional<FileIdentity>> IdentityOf(const IDFile& file) const;
    Result<std::shared_ptr<const Picture>> ReadAnew(const IDFile& file, const std::optional<FileIdentity>& identity);
    void DropUnusedPictures();

    IDFile folder_;
    std::map<IDFile, KnownFile> files_;
    std::unordered_map<std::string_view, std::shared_ptr<const Picture>> byContent_;
    size_t bytesSinceDropping_ = 0;
};

}  // namespace host
