#pragma once

#include <memory>
#include <span>
#include <string>

#include "host/core/Database.h"

namespace host {

struct Tag {
    std::string key;
    PMString value;
};

/// A page or page item: it carries the key/value tags that scripts and plug-ins hang on it.
class TaggedObject : public DatabaseObject {
public:
    using DatabaseObject::DatabaseObject;

    /// Pages and the page items are the only tagged objects. Told by the class, a plug-in finds tags without the type
    /// system's cast, which compares names across libraries.
    static constexpr bool Admits(ClassID bossClass) {
        return bossClass == kPageBoss || bossClass == kFrameBoss || bossClass == kGroupBoss ||
               bossClass == kGraphicBoss;
    }

    /// Empty for a key that was never set.
    const PMString& GetTag(std::string_view key) const;
    void SetTag(std::string_view key, const PMString& value);
    /// By key.
    std::span<const Tag> Tags() const;

    /// Gives a new object the original's tags and plug-in data.
    void CopyAttachmentsFrom(const TaggedObject& original);

private:
    Shared<std::vector<Tag>> tags_;
};

}  // namespace host
