#pragma once

// Corvane's objects, properties and enumerators in scripts. Every failure of one reads kCorvaneScriptError.

#include "api/Host.h"
#include "host/app/Scripting.h"

namespace corvane {

// The label record: of a page item, and of the label defaults.
constexpr ScriptID kLabelNameProperty = MakeScriptID("KVst");
constexpr ScriptID kLabelSizeProperty = MakeScriptID("KVsz");
constexpr ScriptID kLabelVisibleProperty = MakeScriptID("KVvi");
constexpr ScriptID kLabelColorProperty = MakeScriptID("KVcc");
constexpr ScriptID kLabelSecondColorProperty = MakeScriptID("KBcc");
constexpr ScriptID kLabelPositionProperty = MakeScriptID("KVrp");
constexpr ScriptID kLabelValueProperty = MakeScriptID("KVft");

constexpr ScriptID kLabelTopEnumerator = MakeScriptID("KVet");
constexpr ScriptID kLabelBottomEnumerator = MakeScriptID("KVeb");
constexpr ScriptID kLabelLeftEnumerator = MakeScriptID("KVel");
constexpr ScriptID kLabelRightEnumerator = MakeScriptID("KVer");

// The application's label preferences.
constexpr ScriptID kLabelPrefsObject = MakeScriptID("KVPF");
constexpr ScriptID kLabelPrefsProperty = MakeScriptID("KVpr");
constexpr ScriptID kPrintLabelsProperty = MakeScriptID("KVpp");

// The label defaults of the application or of a document.
constexpr ScriptID kLabelDefaultsObject = MakeScriptID("KVDP");
constexpr ScriptID kLabelDefaultsProperty = MakeScriptID("KVdp");

// A document's maps, each a list of [key, value] lists. A put replaces the whole map.
constexpr ScriptID kMetaDataObject = MakeScriptID("CMDO");
constexpr ScriptID kMetaDataProperty = MakeScriptID("KMpo");
constexpr ScriptID kProductMapProperty = MakeScriptID("KMdp");
constexpr ScriptID kOrderMapProperty = MakeScriptID("KMop");
constexpr ScriptID kPostPressMapProperty = MakeScriptID("KMpp");
constexpr ScriptID kShortURLMapProperty = MakeScriptID("KMsu");

}  // namespace corvane
