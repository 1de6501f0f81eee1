/*
 * Gives the objects of a file their UIDs, plug-in data and tags, and refuses values that clash.
 * Construction scans the whole JSON for its highest UID and reserves the numbers up to it, before
 * any object is made. The soundness check comes last and goes through the objects noted on the
 * way.
 */
#include "host/document/file/ObjectMaker.h"

#include "host/core/StoredDataJson.h"
#include "host/document/file/Soundness.h"

namespace host::file {
namespace {

UID HighestUIDIn(const Json& node) {
    UID highest = kInvalidUID;
    if (!node.is_structured()) return highest;
    // A tag may be called "uid" too, but holds a string.
    if (const auto uid = node.find("uid"); uid != node.end() && uid->is_number()) highest = ObjectUID::Read(*uid);
    for (const Json& member : node) highest = std::max(highest, HighestUIDIn(member));
    return highest;
}

}  // namespace

ObjectMaker::ObjectMaker(IDocument& document, const Json& root)
    : document_(document), highestGiven_(HighestUIDIn(root)) {
    // With UIDs 3 and 9 in the file, an unnumbered object made before 9 is read must not take 9.
    document.GetDataBase().ReserveThrough(highestGiven_);
}

UID ObjectMaker::ReadFreeUID(const Json& value) const {
    const UID uid = ObjectUID::Read(value);
    if (document_.GetDataBase().Find(uid)) Refuse(value, "the UID " + value.dump() + " is used twice");
    return uid;
}

void ObjectMaker::ReadData(Record& record, DatabaseObject& object) {
    const Json* value = record.Find("data");
    if (!value) return;
    std::vector<StoredData> data = Require(ParseStoredData(*value), *value);
    // Different keys can spell the same ID.
    std::ranges::sort(data, {}, &StoredData::implementation);
    // Finds repeats only because the sort has put equal IDs side by side.
    if (std::ranges::adjacent_find(data, {}, &StoredData::implementation) != data.end())
        Refuse(*value, "an ID is repeated");
    Require(object.SetStoredData(data), *value);
}

void ObjectMaker::ReadTags(Record& record, TaggedObject& object) {
    for (const auto& [key, value] : record.Members("tags")) object.SetTag(key, AsString(value));
}

void ObjectMaker::CheckSoundness() const {
    // One checker serves all the objects, so the reach of a thread is worked out once.
    Soundness soundness(document_);
    for (const Made& made : made_) Require(soundness.Check(*made.object), *made.where);
}

}  // namespace host::file
