/*
 * Turns the "pictures" and "links" of a file's root into shared pictures and link objects.
 * Pictures are read first, since a link names its picture by place in their list. Later lookups go
 * by UID through the maker, or by path through a map that grows as new paths turn up.
 */
#include "host/document/file/LinkReader.h"

#include "host/document/file/Base64.h"
#include "host/document/pictures/PictureCache.h"

namespace host::file {

LinkReader::LinkReader(ObjectMaker& maker, Record& root) : maker_(maker), paths_{maker.Document().File().Parent()} {
    for (const Json& node : root.List("pictures")) {
        std::string bytes = Require(FromBase64(AsString(node)), node);
        pictures_.push_back(Require(maker.Document().Pictures().FromBytes(std::move(bytes)), node));
    }
    for (const Json& node : root.List("links")) ReadLink(node);
}

Link& LinkReader::Find(const Json& uidOrPath) {
    if (!uidOrPath.is_string()) return maker_.Find<Link>(uidOrPath, "link");

    const IDFile file = paths_.Read(uidOrPath);
    // A path not met before enters the map as null, and the link made for it fills that entry, so
    // the next use of the path finds the same link.
    Link*& link = linksByPath_[file];
    if (!link) {
        link = &maker_.MakeImplied<Link>(uidOrPath, Link::Resource{file});
        link->UpdateState();
    }
    return *link;
}

void LinkReader::ReadLink(const Json& node) {
    Record record(node);
    Link::Resource resource{paths_.Read(record.Get("path"))};
    if (const Json* embedded = record.Find("embedded")) {
        resource.state = LinkState::kEmbedded;
        resource.picture = FindPicture(*embedded);
    } else if (const Json* preview = record.Find("preview")) {
        resource.preview = FindPicture(*preview);
    }
    auto& link = maker_.Make<Link>(record, std::move(resource));
    record.Finish();
    link.UpdateState();
    // If two listed links have the same file, emplace keeps the first for lookups by path.
    linksByPath_.emplace(link.File(), &link);
}

std::shared_ptr<const Picture> LinkReader::FindPicture(const Json& number) const {
    if (!number.is_number_unsigned() || number.get<size_t>() >= pictures_.size()) {
        Refuse(number, "must be the place of one of the \"pictures\", counted from 0");
    }
    return pictures_[number.get<size_t>()];
}

}  // namespace host::file
