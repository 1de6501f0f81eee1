#include "labels/scripting/LabelProperties.h"

#include <algorithm>

#include "host/document/Swatch.h"

namespace corvane {
namespace {

using Record = CorvaneLabelRecord;
using Position = CorvaneLabelPosition;

struct Property {
    ScriptID id;
    std::variant<WideString Record::*, int32_t Record::*, bool Record::*, UID Record::*, Position Record::*> field;
};

constexpr Property kProperties[] = {
    {kLabelNameProperty, &Record::name},
    {kLabelSizeProperty, &Record::size},
    {kLabelVisibleProperty, &Record::visible},
    {kLabelColorProperty, &Record::color},
    {kLabelSecondColorProperty, &Record::secondColor},
    {kLabelPositionProperty, &Record::position},
    {kLabelValueProperty, &Record::value},
};

struct Side {
    Position position;
    ScriptID enumerator;
};

constexpr Side kSides[] = {
    {Position::kTop, kLabelTopEnumerator},
    {Position::kBottom, kLabelBottomEnumerator},
    {Position::kLeft, kLabelLeftEnumerator},
    {Position::kRight, kLabelRightEnumerator},
};

const Property* FindProperty(ScriptID id) {
    const Property* found = std::ranges::find(kProperties, id, &Property::id);
    return found == std::end(kProperties) ? nullptr : found;
}

// Each kind of field has a pair: ToScript gives what a get answers, and FromScript takes exactly that back without a
// change, so that a script can read a label and write it again. FromScript fails for a value of another type.

template <class Plain>
ScriptData ToScript(const Plain& value, IDataBase&) {
    return {value};
}

template <class Plain>
bool FromScript(const ScriptData& data, Plain& value, const IDataBase&) {
    const auto* given = data.As<Plain>();
    if (given) value = *given;
    return given;
}

/// A position that is no side, "mixed" among them, reads as no enumerator.
ScriptData ToScript(Position position, IDataBase&) {
    const Side* side = std::ranges::find(kSides, position, &Side::position);
    return {side == std::end(kSides) ? ScriptID{} : side->enumerator};
}

/// An enumerator that is no side leaves the position as it is.
bool ParseLabelPositionEnum(const ScriptData& data, Position& position) {
    const auto* enumerator = data.As<ScriptID>();
    if (!enumerator) return false;
    const Side* side = std::ranges::find(kSides, *enumerator, &Side::enumerator);
    if (side != std::end(kSides)) position = side->position;
    return true;
}

bool FromScript(const ScriptData& data, Position& position, const IDataBase&) {
    return ParseLabelPositionEnum(data, position);
}

bool IsSwatch(const IDataBase& database, UID color) {
    return dynamic_cast<const Swatch*>(database.Find(color)) != nullptr;
}

/// A colour that is no swatch of the document, 0 among them, is the default one, and reads as nothing.
ScriptData ToScript(UID color, IDataBase& database) {
    if (!IsSwatch(database, color)) return {};
    return {IScript{kSwatchObject, UIDRef(&database, color)}};
}

/// Nothing asks for the default colour, which a colour that is no swatch already is. A swatch must be the document's.
bool FromScript(const ScriptData& data, UID& color, const IDataBase& database) {
    if (data == ScriptData()) {
        if (IsSwatch(database, color)) color = kInvalidUID;
        return true;
    }
    const auto* swatch = data.As<IScript>();
    if (!swatch || swatch->object.GetDataBase() != &database || !IsSwatch(database, swatch->object.GetUID())) {
        return false;
    }
    color = swatch->object.GetUID();
    return true;
}

}  // namespace

bool IsLabelRecordProperty(ScriptID property) {
    return FindProperty(property) != nullptr;
}

void AppendLabelRecordProperty(const UIDRef& owner, const Record& record, ScriptID property,
                               IScriptRequestData& request) {
    const auto get = [&](auto field) { return ToScript(record.*field, *owner.GetDataBase()); };
    request.data = std::visit(get, FindProperty(property)->field);
}

ErrorCode ExtractLabelRecordProperty(const UIDRef& owner, Record& record, ScriptID property,
                                     const IScriptRequestData& request) {
    const auto put = [&](auto field) { return FromScript(request.data, record.*field, *owner.GetDataBase()); };
    return std::visit(put, FindProperty(property)->field) ? kSuccess : kFailure;
}

}  // namespace corvane
