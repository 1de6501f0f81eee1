#pragma once

#include <memory>

#include <gmock/gmock.h>

#include "host/document/Document.h"
#include "host/document/Frame.h"
#include "host/document/Story.h"
#include "host/document/Table.h"

namespace support {

/// 200 x 100 points, with a margin of 10 and no bleed.
constexpr host::PageSetup kSmallPage{.size = {200, 100}, .margins = {10, 10, 10, 10}};

/// Puts things into a document in few words. Bounds are relative to the current page; items go on the active layer.
class DocumentBuilder {
public:
    /// Builds in an open document.
    explicit DocumentBuilder(host::IDocument& document) : document_(&document) {}
    /// Builds a document of its own, with one layer, of which the session knows nothing.
    explicit DocumentBuilder(const host::PageSetup& setup = kSmallPage, int32_t pageCount = 1,
                             int32_t pagesPerSpread = 1);

    host::IDocument& Document() const { return *document_; }

    /// The first page is current to begin with.
    DocumentBuilder& OnPage(int32_t index) { return OnPage(document_->GetPage(index)); }
    DocumentBuilder& OnPage(host::Page& page);

    host::Frame& Shape(const host::PMRect& bounds, host::Paint fill,
                       host::FrameShape shape = host::FrameShape::kRectangle);
    host::Frame& GraphicFrame(const host::PMRect& bounds);
    host::Frame& Text(const host::PMRect& bounds, const host::WideString& text, const host::CharacterStyle& style = {});
    /// A text frame that sizes its width, anchored at the end of the story.
    host::Frame& InlineText(host::Story& story, const host::WideString& text, const host::CharacterStyle& style = {});
    host::Story& PathText(host::Frame& frame, const host::WideString& text, const host::CharacterStyle& style = {});

    host::Paint Spot(const host::PMString& name, const host::Color& color);
    host::Paint Process(const host::PMString& name, const host::Color& color);

private:
    host::Page& CurrentPage() const { return page_ ? *page_ : document_->GetPage(0); }
    host::Frame& NewFrame(host::FrameShape shape, const host::PMRect& bounds);

    std::unique_ptr<host::IDataBase> database_;
    host::IDocument* document_;
    host::Page* page_ = nullptr;
};

/// A table of empty cells, anchored at that position.
host::Table& InsertTable(host::Story& story, int32_t at, host::TableFormat format);

}  // namespace support

/// For a PMRect: the same but for noise.
MATCHER_P(IsBox, expected, "") {
    const host::PMRect& box = expected;
    *result_listener << "{" << arg.left << ", " << arg.top << ", " << arg.right << ", " << arg.bottom << "}";
    return std::max({std::abs(arg.left - box.left), std::abs(arg.top - box.top), std::abs(arg.right - box.right),
                     std::abs(arg.bottom - box.bottom)}) < 1e-3;
}
