#pragma once

#include "api/ProductParts.h"
#include "host/document/Document.h"

namespace corvane::CorvanePostPressCommand {

/// Draws the lines of the fold that Option1 names and, on a layer that does not print, a guide in each panel that says
/// which page it becomes. The first spread is the outside of the sheet and the second its inside, so a document of one
/// page gets a copy of it. An unknown fold changes nothing.
Status CreateFoldingLayer(IDocument& document, const PostPressMetaData& request);

}  // namespace corvane::CorvanePostPressCommand
