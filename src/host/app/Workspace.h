#pragma once

#include "host/core/Database.h"
#include "host/core/Files.h"

namespace host {

/// What opening a document does about its linked files.
struct LinkPreferences {
    /// Warn of each one that is missing.
    bool checkLinks = false;
    /// Look for a missing one beside the document, and in the "Links" folder there.
    bool findMissingLinks = false;
};

/// The session's preferences. What plug-ins keep on it lasts from one run of the host to the next.
class Workspace final : public DatabaseObject {
public:
    explicit Workspace(const UIDRef& self) : DatabaseObject(kWorkspaceBoss, self) {}

    const LinkPreferences& GetLinkPreferences() const { return linkPreferences_; }
    void SetLinkPreferences(const LinkPreferences& preferences) { linkPreferences_ = preferences; }

    /// Without a file the workspace stays new.
    Status Load(const IDFile& file);
    /// Writes the file whole, beside it and renamed into place; nothing when nothing has changed since the file was
    /// last loaded or saved.
    Status Save(const IDFile& file);

private:
    LinkPreferences linkPreferences_;
    /// As the file holds it.
    std::vector<StoredData> saved_;
};

}  // namespace host
