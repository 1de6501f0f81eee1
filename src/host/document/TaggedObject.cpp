/*
 * Keeps an object's tags in one vector sorted by key, which SetTag maintains and Tags exposes as a
 * view.
 */
#include "host/document/TaggedObject.h"

#include <algorithm>

namespace host {

const PMString& TaggedObject::GetTag(std::string_view key) const {
    // Static, since the caller gets a reference that must outlive the call.
    static const PMString kNone;
    const auto tags = Tags();
    const auto found = std::ranges::find(tags, key, &Tag::key);
    return found == tags.end() ? kNone : found->value;
}

void TaggedObject::SetTag(std::string_view key, const PMString& value) {
    Tag tag{std::string(key), value};
    std::vector<Tag>& tags = tags_.Edit(*this);
    // Finds the key or the place that keeps the order: with "a" and "c" present, "b" goes in
    // before "c", while "c" gets its value replaced.
    const auto place = std::ranges::lower_bound(tags, tag.key, {}, &Tag::key);
    if (place != tags.end() && place->key == tag.key) {
        *place = std::move(tag);
    } else {
        tags.insert(place, std::move(tag));
    }
}

std::span<const Tag> TaggedObject::Tags() const {
    return *tags_;
}

void TaggedObject::CopyAttachmentsFrom(const TaggedObject& original) {
    tags_.ShareWith(*this, original.tags_);
    CopyStoredDataFrom(original);
}

}  // namespace host
