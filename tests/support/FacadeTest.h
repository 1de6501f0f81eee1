#pragma once

#include "api/ICorvaneServerModelFacade.h"
#include "support/LabelTest.h"
#include "support/PrintService.h"

namespace support {

/// A double-sided card of 90 x 50 mm, with one kind of finishing.
corvane::ProductMetaData CardProduct();

/// Plays the UI plug-in, in the standard shop, at a time that stands still.
class FacadeTest : public PlugInTest {
protected:
    static constexpr char kNow[] = "2026-03-05 09:05:07";
    static constexpr char kStamp[] = "20260305090507";

    FacadeTest();

    static corvane::ICorvaneServerModelFacade& Facade();
    /// There must be one.
    host::IDocument& Front();
    /// A new front document for the product.
    host::IDocument& NewDocument(corvane::ProductMetaData product = CardProduct());
    /// The example card as "Design/card.indd", at the front, with "photo.jpg" from beside it in its picture frame.
    host::IDocument& OpenCard();
    /// The PDF in that part of the latest request.
    Pdf Uploaded(const std::string& part);

    PrintService service_;
};

}  // namespace support
