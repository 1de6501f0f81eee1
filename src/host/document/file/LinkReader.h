#pragma once

#include "host/document/Link.h"
#include "host/document/file/ObjectMaker.h"

namespace host::file {

/// Reads a file's pictures and links, and looks up the links' files.
class LinkReader {
public:
    LinkReader(ObjectMaker& maker, Record& root);

    /// A listed link by its UID, or a link to the file of that path.
    Link& Find(const Json& uidOrPath);

private:
    void ReadLink(const Json& node);
    std::shared_ptr<const Picture> FindPicture(const Json& number) const;

    ObjectMaker& maker_;
    FilePath paths_;
    std::vector<std::shared_ptr<const Picture>> pictures_;
    std::map<IDFile, Link*> linksByPath_;
};

}  // namespace host::file
