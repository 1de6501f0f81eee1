#pragma once

// Finds the labels of a page in their discovery order, on which jobs, descriptions and merges all rely: the page's
// items in the host's order, a group's children in its place. A labelled text frame stands for all that is in it. An
// unlabelled one gives the labels in its tables' cells, table by table, and then those anchored in its text: text
// labels, pictures and codes. The labels in text on an item's outline follow the item.

#include <functional>

#include "api/Host.h"
#include "host/document/Document.h"

namespace corvane {

/// An item's key is its place in the order found. An item that is reached twice is listed twice.
using LabelledItemMap = UIDList;

// Each appends to `out`.
void CollectLabelledItemsOnPage(const Page& page, LabelledItemMap& out);
void CollectLabelledItemsInGroup(const UIDRef& group, LabelledItemMap& out);
/// The text labels alone; the page walk takes the pictures and codes anchored among them too.
void CollectTextLabelsInFrame(const UIDRef& frame, LabelledItemMap& out);
void CollectTextLabelsOnPath(const UIDRef& item, LabelledItemMap& out);
inline constexpr auto& CollectLabelledItemsOnPage2 = CollectLabelledItemsOnPage;
inline constexpr auto& CollectLabelledItemsInGroup2 = CollectLabelledItemsInGroup;

/// Page by page. A page's labels are found before the first is visited, so a visit may change or delete them.
void ForEachLabelledItem(const IDocument& document, const std::function<void(const UIDRef& item)>& visit);

/// Appends each data-source name of the document's labels that `out` does not hold yet.
void CollectDataSourceNames(const IDocument& document, K2Vector<PMString>& out);

/// How a line names a label: by the UID of the template's item, which a page copy keeps, and by its name, as
/// `item 20 "Name"`. Empty for an item that is no label.
std::string DescribeLabelledItem(const UIDRef& item);

/// The name, without its folder, of the picture file in the frame; empty when there is none.
PMString GetPlacedFileName(const UIDRef& frame);

}  // namespace corvane
