#pragma once

// Making labels and taking them away: the record and the tags together.

#include "api/ICorvaneModelSuite.h"
#include "host/document/Document.h"

namespace corvane {

void LabelFrame(const UIDRef& frame, const CorvaneUserLabelInfo& info);
/// Makes a text label, whose tag is its name.
void LabelInlineFrame(const UIDRef& frame, const CorvaneUserLabelInfo& info);
/// Labels the one group, or a new group of the several items, and marks its members. False when neither is possible.
bool LabelAsGroup(const UIDList& items, const CorvaneGroupLabelInfo& info);

/// Labels every text frame that has text, but no label and no table, with a name made from that text.
void CreateLabelsForTextFrames(IDocument& document);

/// A text label dissolves into the text around it, unless it is empty or holds an anchored object. A group keeps its
/// label; its members lose theirs.
void RemoveLabel(const UIDRef& item);

}  // namespace corvane
