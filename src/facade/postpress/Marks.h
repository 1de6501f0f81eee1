// The marks of every kind of finishing but folding. A number in an option is the one that its text starts with.
#pragma once

#include "api/ProductParts.h"
#include "host/document/Document.h"

namespace corvane::CorvanePostPressCommand {

/// Option1 lines, and at least one, divide each page evenly: solid ones for scoring, dashed ones for perforation. They
/// are vertical unless Option2 holds "가로". With "십자" in Option1 there is one less, but in both directions.
Status CreateScoringLayer(IDocument& document, const PostPressMetaData& request);
Status CreateDashRuleLayer(IDocument& document, const PostPressMetaData& request);
/// A row of Option1 holes of Option2 millimetres, from the top left corner of the margins, as far as the page goes.
Status CreateDrillLayer(IDocument& document, const PostPressMetaData& request);
/// The page's outline, with the chosen corners rounded by Option2 millimetres.
Status CreateRoundingLayer(IDocument& document, const PostPressMetaData& request);
/// A column of Option2 empty text frames, from the top left corner of the margins, as far as the page goes.
Status CreateNumberingLayer(IDocument& document, const PostPressMetaData& request);

// These only make the layer: their shapes are the designer's to draw.
Status CreateDieCuttingLayer(IDocument& document, const PostPressMetaData& request);
Status CreateStampingLayer(IDocument& document, const PostPressMetaData& request);
Status CreateBlindStampingLayer(IDocument& document, const PostPressMetaData& request);

}  // namespace corvane::CorvanePostPressCommand
