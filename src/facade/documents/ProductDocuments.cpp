/*
 * Moves size, bleeds, page count and dates between a product record and a document, in either
 * direction. Whichever side leads, its measures are applied or read first; then StoreProduct
 * completes the record and writes it to the document, and StoreFinishing does the same for the
 * post-press list. In both, the map is stored before the XMP is rewritten, because the rewrite is
 * given the document and not the record.
 */
#include "facade/documents/ProductDocuments.h"

#include "facade/documents/WorkFiles.h"
#include "facade/metadata/DocumentFacts.h"
#include "facade/metadata/ProductMaps.h"
#include "facade/metadata/XMPProperties.h"
#include "foundation/AllOrNothing.h"
#include "foundation/Helpers.h"
#include "foundation/documents/Documents.h"
#include "labels/data/LabelTags.h"

namespace corvane {
namespace {

// Reads the number that the text starts with, so "90" and the "90.000mm" that
// UpdateProductMetaData stores give the same length. 25.4 mm are 72 points.
PMReal InPoints(const PMString& millimetres) {
    return FromMillimetres(millimetres.GetAsDouble());
}

PMPageSize SizeOf(const ProductMetaData& product) {
    return {InPoints(product.PaperWidth), InPoints(product.PaperHeight)};
}

// Inside is left and outside is right, as in MeasurePages; the two must agree, or a bleed would
// change sides on its way through a record.
Insets BleedOf(const ProductMetaData& product) {
    return {.left = InPoints(product.PaperBleedInside),
            .top = InPoints(product.PaperBleedTop),
            .right = InPoints(product.PaperBleedOutside),
            .bottom = InPoints(product.PaperBleedBottom)};
}

// A form set states its page count; for other products the colours decide, 2 pages if they name
// double-sided printing and 1 otherwise.
int32_t PageCountOf(const ProductMetaData& product) {
    if (IsFormSet(product)) return product.DocumentPageNum.GetAsNumber();
    return product.PrintingColors.Contains(kDoubleSided) ? 2 : 1;
}

/// Saved anew, not copied byte for byte, so that it still finds the pictures and fonts that lie beside the template.
ErrorCode OpenCopyOfTemplate(const IDFile& original) {
    if (const ErrorCode error = OpenDocumentInWindow(original)) return error;
    IDocument& document = *GetFrontDocument();
    // Marked before the save, so that the mark is in the copy's file.
    SetUsedTemplate(document.Pages().front(), true);

    const PMString stem = UnusedStem(TempFolder() + BaseNameOf(document), kDocumentExtension);
    const ErrorCode error = SaveDocumentAs(document, IDFile(stem + kDocumentExtension));
    // Until the save succeeds the open document is still the template itself, so it must not stay
    // open for editing.
    if (error) CloseDocumentFile(document);
    return error;
}

void TakeMeasures(const IDocument& document, ProductMetaData& product) {
    const PageMeasures page = MeasurePages(document);
    product.PaperWidth = page.width;
    product.PaperHeight = page.height;
    product.PaperBleedTop = page.bleedTop;
    product.PaperBleedBottom = page.bleedBottom;
    product.PaperBleedInside = page.bleedInside;
    product.PaperBleedOutside = page.bleedOutside;

    const auto& [size, margins, bleed] = document.Setup();
    // Compares the lengths in points, not their rounded texts. A square page is not landscape.
    product.PaperLandscape = size.width > size.height;
    if (bleed.top == bleed.left || bleed.bottom == bleed.right) product.PaperBleed = page.bleedTop;
}

void StoreProduct(IDocument& document, ProductMetaData& product) {
    product.DocumentPageNum = Decimal(Count(document.Pages()));
    product.DocumentModifiedDate = GetDateTimeString();
    // A first store gives both dates the same text; later ones leave the creation date alone.
    if (product.DocumentCreateDate.empty()) product.DocumentCreateDate = product.DocumentModifiedDate;

    document.SetName(product.ProductName);
    SetProductMetaData(document, product);
    RewriteProductXMP(document);
}

void StoreFinishing(IDocument& document, const ProductMetaData& product) {
    StorePostPressMap(document, product.PostPressList);
    RewritePostPressXMP(document);
}

}  // namespace

ErrorCode NewDocumentFromProduct(ProductMetaData& product) {
    const ErrorCode error = product.UseTemplateFile
                                ? OpenCopyOfTemplate(IDFile(product.TemplatePath))
                                : CreateNewDocument(SizeOf(product), BleedOf(product), PageCountOf(product), 1);
    // Returns before GetFrontDocument, which might otherwise give a document that was open
    // earlier.
    if (error) return error;

    const CommandSequence sequence;
    IDocument& document = *GetFrontDocument();
    // The record may carry the date of another document; emptied, it gets today's from
    // StoreProduct.
    product.DocumentCreateDate = {};
    StoreProduct(document, product);
    // A product without finishing leaves a template the finishing whose marks it shows.
    if (!product.PostPressList.empty()) StoreFinishing(document, product);
    return kSuccess;
}

ErrorCode UpdateDocumentFromProduct(IDocument& document, ProductMetaData& product) {
    return AllOrNothing([&] {
        if (const ErrorCode error = SetDocumentPageSize(document, SizeOf(product))) return error;
        if (const ErrorCode error = SetDocumentBleed(document, BleedOf(product))) return error;
        StoreProduct(document, product);
        // An empty list is stored too, so a product that has lost its finishing takes it off the
        // document.
        StoreFinishing(document, product);
        return kSuccess;
    });
}

ErrorCode StoreProductInDocument(IDocument& document, ProductMetaData& product) {
    const CommandSequence sequence;
    // Must precede StoreProduct, which writes the record's measures into the document's map.
    TakeMeasures(document, product);
    StoreProduct(document, product);
    StoreFinishing(document, product);
    return kSuccess;
}

}  // namespace corvane
