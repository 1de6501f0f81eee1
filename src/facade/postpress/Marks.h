// The marks of every kind of finishing but folding. A number in an option is the one that its text starts with.
#pragma once

#include "api/ProductParts.h"
#include "host/document/Document.h"

namespace corvane::CorvanePostPressCommand {

/// Option1 lines, and at least one, divide each page evenly: solid ones for scoring, dashed ones for perforation. They
/// are vertical unless Option2 holds "가로". With "십자" in Option1 there is one less, but in both directions.
void CreateScoringLayer(IDocument& document, const PostPressMetaData& request);
void CreateDashRuleLayer(IDocument& document, const PostPressMetaData& request);
/// A row of Option1 holes of Option2 millimetres, from the top left corner of the margins.
void CreateDrillLayer(IDocument& document, const PostPressMetaData& request);
/// The page's outline, with the chosen corners rounded by Option2 millimetres.
void CreateRoundingLayer(IDocument& document, const PostPressMetaData& request);
/// A column of Option2 empty text frames, from the top left corner of the margins.
void CreateNumberingLayer(IDocument& document, const PostPressMetaData& request);

// These only make the layer: their shapes are the designer's to draw.
void CreateDieCuttingLayer(IDocument& document, const PostPressMetaData& request);
void CreateStampingLayer(IDocument& document, const PostPressMetaData& request);
void CreateBlindStampingLayer(IDocument& document, const PostPressMetaData& request);

}  // namespace corvane::CorvanePostPressCommand
