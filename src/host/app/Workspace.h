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
    /// Writes nothing when nothing has changed since Load.
    Status Save(const IDFile& file) const;

private:
    LinkPreferences linkPreferences_;
    std::vector<StoredData> loaded_;
};

}  // namespace host
