/*
 * Builds test documents by creating objects in the document's database and then attaching them to
 * a spread or a story. The frame methods share one path that converts page-relative bounds and
 * appends the frame to the active layer, and then give it its fill, picture or text. The returned
 * references stay usable for further changes by the test.
 */
#include "support/DocumentBuilder.h"

namespace support {

using namespace host;

// The database must be initialized before the document that is created in it, which holds because
// database_ is declared first.
DocumentBuilder::DocumentBuilder(const PageSetup& setup, int32_t pageCount, int32_t pagesPerSpread)
    : database_(std::make_unique<IDataBase>()), document_(&IDocument::CreateIn(*database_, setup)) {
    document_->NewLayer({.name = "Layer 1"});
    Assert(static_cast<bool>(document_->AppendPages(pageCount, pagesPerSpread)));
}

DocumentBuilder& DocumentBuilder::OnPage(Page& page) {
    page_ = &page;
    return *this;
}

Frame& DocumentBuilder::NewFrame(FrameShape shape, const PMRect& bounds) {
    const PMReal shift = CurrentPage().Bounds().left;
    // A negative growth on the left and an equal positive one on the right move the box without
    // changing its width. On a page whose left edge is at 200, a box from 10 to 60 becomes 210 to
    // 260. Heights are not shifted.
    auto& frame = document_->GetDataBase().New<Frame>(shape, bounds.Grown({.left = -shift, .right = shift}));
    CurrentPage().GetSpread().Append(frame, document_->ActiveLayer());
    return frame;
}

Frame& DocumentBuilder::Shape(const PMRect& bounds, Paint fill, FrameShape shape) {
    Frame& frame = NewFrame(shape, bounds);
    frame.EditStyle().fill = fill;
    return frame;
}

Frame& DocumentBuilder::GraphicFrame(const PMRect& bounds) {
    Frame& frame = NewFrame(FrameShape::kRectangle, bounds);
    frame.MakeGraphicFrame();
    return frame;
}

Frame& DocumentBuilder::Text(const PMRect& bounds, const WideString& text, const CharacterStyle& style) {
    Frame& frame = NewFrame(FrameShape::kRectangle, bounds);
    frame.MakeTextFrame().Append(text, style);
    return frame;
}

Frame& DocumentBuilder::InlineText(Story& story, const WideString& text, const CharacterStyle& style) {
    // The box is only a start, one point size wide and one line high, since the width then follows
    // the text.
    Frame& frame = Text({0, 0, style.pointSize, style.EffectiveLeading()}, text, style);
    frame.EditTextOptions().autoSize = AutoSize::kWidth;
    story.InsertInline(story.Length(), frame);
    return frame;
}

Story& DocumentBuilder::PathText(Frame& frame, const WideString& text, const CharacterStyle& style) {
    auto& story = document_->GetDataBase().New<Story>();
    story.Append(text, style);
    story.RunAlong(frame);
    return story;
}

Paint DocumentBuilder::Spot(const PMString& name, const Color& color) {
    return {document_->NewSwatch(name, ColorType::kSpot, color).GetUID()};
}

Paint DocumentBuilder::Process(const PMString& name, const Color& color) {
    return {document_->NewSwatch(name, ColorType::kProcess, color).GetUID()};
}

Table& InsertTable(Story& story, int32_t at, TableFormat format) {
    IDataBase& database = story.GetDataBase();
    // There is one story per cell, so 3 columns and 2 rows give 6. The sizes must be read before
    // format is moved into the table below.
    UIDList cells(format.columnWidths.size() * format.rowHeights.size());
    for (UIDRef& cell : cells) cell = database.New<Story>().GetUIDRef();

    auto& table = database.New<Table>(std::move(format), std::move(cells));
    // The anchor character has to be in the story before the table can be tied to its position.
    story.Insert(at, std::u16string{kAnchorCharacter});
    story.TieAnchor(at, table);
    return table;
}

}  // namespace support
