#include "output/fill/LabelApplication.h"

#include <charconv>
#include <set>

#include "foundation/AllOrNothing.h"
#include "foundation/Helpers.h"
#include "foundation/Log.h"
#include "foundation/documents/ItemWalk.h"
#include "foundation/documents/PageItems.h"
#include "host/core/Environment.h"
#include "host/core/Limits.h"
#include "host/document/Walk.h"
#include "labels/data/LabelData.h"
#include "labels/data/LabelTags.h"
#include "labels/items/LabelledItems.h"
#include "labels/items/PlacingValues.h"
#include "labels/items/QRCodes.h"
#include "labels/text/InlineFrames.h"
#include "labels/text/LabelText.h"
#include "labels/text/StyledText.h"
#include "output/webjobs/JobStrings.h"

namespace corvane {
namespace {

enum class Records { kOne, kMany };

using Finder = const CorvaneLabelObject* (*)(const LabelObjectMap&, const UIDRef& item);
using Filler = std::function<Status(const UIDRef& item, const CorvaneLabelObject& values)>;

Error Failure(const PMString& words) {
    return {words.GetUTF8String()};
}

bool IsMeantFor(const UIDRef& item, const CorvaneLabelObject& values) {
    return GetLabelRecordName(item).EqualsIgnoringCase(values.Label);
}

/// What failed, and then the host's words of why, with the file that they are about. The place is the label's.
Error Because(const PMString& what, const Error& why) {
    return Error{what.GetUTF8String() + ": " + Describe(why)};
}

Status FillQRCode(const UIDRef& frame, const PMString& text) {
    if (text.empty()) {
        RemoveFrameGraphic(frame);
        return {};
    }
    const Status made = CreateQRCodeInLabel(frame, text);
    return made ? made : Because("the QR code could not be made", made.GetError());
}

/// At `box`, in millimetres from the frame's top left corner. A picture that cannot be used leaves the frame as the
/// template has it.
Status PlaceAsTheJobSays(const UIDRef& frame, const IDFile& file, const CorvaneLabelObject& values, const PMRect& box) {
    const PMString failure = "the picture \"" + values.Value + "\" could not be placed";
    Status placed;
    AllOrNothing([&] {
        const Result<UIDRef> picture = PlacePictureIntoFrame(frame, file);
        if (!picture) {
            placed = Because(failure, picture.GetError());
            return kFailure;
        }
        const PMReal scale = values.Scale.GetAsDouble() / 100;
        const Status put =
            PlaceContentInFrame(frame, *picture, FromMillimetres(box.left), FromMillimetres(box.top),
                                FromMillimetres(box.Width()), FromMillimetres(box.Height()), scale, scale);
        if (!put) placed = Because(failure + " at \"ImageGeometry\" " + values.ImageGeometry, put.GetError());
        return put ? kSuccess : kFailure;
    });
    return placed;
}

/// A job that gives a frame no picture size means it to stay as it is. A value that is no picture of the job, for a
/// frame whose template does not make it a code, most likely was meant for a code.
Status KeepAsItIs(const UIDRef& frame, const CorvaneLabelObject& values, JobPictures& pictures) {
    // The document's description has no such key, so a job that repeats it means the frame to stay as it is.
    if (values.Value.empty() || values.Value == GetPlacedFileName(frame)) return {};
    if (values.ImageGeometry.empty() && !pictures.Find(values.Value)) {
        return Failure(R"(the frame takes a picture, for its ")" + PMString(tag::kType) + R"(" ")" +
                       GetLabelType(frame) + R"(" holds no "qrcode", and the job has no picture ")" + values.Value +
                       "\"");
    }
    return Error{"the picture's \"ImageGeometry\" has no size"};
}

Status FillPicture(const UIDRef& frame, const CorvaneLabelObject& values, JobPictures& pictures, Records records) {
    double x = 0, y = 0, width = 0, height = 0;
    ParseFourNumbers(values.ImageGeometry, x, y, width, height);
    if (std::abs(width) < kEpsilon || std::abs(height) < kEpsilon) return KeepAsItIs(frame, values, pictures);
    if (width < 0 || height < 0) return Error{"the picture's \"ImageGeometry\" has a negative size"};
    if (!IsMeantFor(frame, values)) return Failure("the picture is meant for the label \"" + values.Label + "\"");

    const std::optional<IDFile> file = pictures.Find(values.Value);
    if (!file) {
        if (records == Records::kOne) Log("newLinkImage\n");
        return values.Value.empty() ? Status() : Failure("the job has no picture \"" + values.Value + "\"");
    }

    return PlaceAsTheJobSays(frame, *file, values, {x, y, x + width, y + height});
}

/// The value is checked where it stands, in the face that prints it there.
Status FillInlineText(const UIDRef& label, const PMString& text) {
    const std::optional<TextRange> placed = DissolveTextLabel(label, text);
    return placed ? CheckTextGlyphs(*placed) : Error{"it is no text label"};
}

/// A number of points, with "pt" behind it as the document's description writes it; nothing for any other text.
std::optional<PMReal> PointSizeOf(PMString text) {
    text.StripWhiteSpace();
    const std::string utf8 = text.GetUTF8String();
    std::string_view number = utf8;
    if (number.ends_with("pt")) number.remove_suffix(2);
    PMReal size = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), size);
    const bool isSize = error == std::errc() && end == number.data() + number.size() &&
                        size >= host::limits::kMinPointSize && size <= host::limits::kMaxPointSize;
    return isSize ? std::optional(size) : std::nullopt;
}

/// 0 for none, and for the size that the document's description gave, which is cut and only the first character's.
Result<PMReal> ChangedSize(const PMString& wanted, PMReal present) {
    if (wanted.empty()) return 0.0;
    const std::optional<PMReal> size = PointSizeOf(wanted);
    if (!size) {
        return Failure(R"("Font_Size" ")" + wanted + "\" is no size from " +
                       Decimal(host::limits::kMinPointSize, PMString::kAllDigits) + " to " +
                       Decimal(host::limits::kMaxPointSize, PMString::kAllDigits) + " points");
    }
    return Decimal(*size, 3) == Decimal(present, 3) ? 0 : *size;
}

/// Both faults of a value, when it has two, on its one line.
Status Together(const Status& first, const Status& second) {
    if (first || second) return first ? second : first;
    return Error{Describe(first.GetError()) + "; " + Describe(second.GetError())};
}

/// A job that sends back the text of the document's description, which has "<br>" for line ends and names its text
/// labels, keeps the text and its formatting as they are.
bool IsUnchanged(const PMString& value, const StyledText& before) {
    return value == ApplyTextMarkup(before.text);
}

Status FillTextFrame(const UIDRef& frame, const CorvaneLabelObject& values) {
    const StyledText before = GetFrameStyledText(frame);
    const bool wasMultiLine = IsFrameTextMultiLine(frame);
    if (!IsUnchanged(values.Value, before)) SetLabelFrameText(frame, values.Value);

    // A size that is none leaves the frame's, and the rest of the value is applied.
    const Result<PMReal> size = ChangedSize(values.Font_Size, before.size);
    Status printable = CheckFontGlyphs(frame);
    if (printable) {
        ApplyTextStyleToFrame(frame, {}, {}, size ? *size : 0, values.Text_HAlign);
    } else {
        ApplyWarningTextColor(frame);
    }
    FitOversetFrameText(frame, wasMultiLine ? FitWhich::kSingleLineOnly : FitWhich::kAnyText);
    return Together(size ? Status() : size.GetError(), printable);
}

Filler JobFiller(JobPictures& pictures, Records records) {
    return [&pictures, records](const UIDRef& item, const CorvaneLabelObject& values) -> Status {
        const ItemKind kind = ClassifyItem(item);
        if (kind == ItemKind::kTextFrame && IsInlineItem(item)) return FillInlineText(item, values.Value);
        if (!IsFrame(kind) || !IsLabelled(item)) return {};
        if (kind == ItemKind::kTextFrame) return FillTextFrame(item, values);
        return IsQRCodeLabel(item) ? FillQRCode(item, values.Value) : FillPicture(item, values, pictures, records);
    };
}

Status FillForMerge(const UIDRef& item, const CorvaneLabelObject& values) {
    const bool isCode = ClassifyItem(item) == ItemKind::kGraphicFrame && IsQRCodeLabel(item);
    if (isCode || IsMeantFor(item, values)) ApplyValueToLabelledItem(item, values.Value);
    return {};
}

const CorvaneLabelObject* FindOwnValues(const LabelObjectMap& values, const UIDRef& item) {
    const auto found = values.find(UIDToNumber(item.GetUID()));
    return found == values.end() ? nullptr : &found->second;
}

/// `label` names a label found in the document by its own name, which the value may have wrong; without one, the
/// job's names it.
void WarnOfValue(std::optional<int32_t> pageIndex, std::string label, const CorvaneLabelObject& values,
                 const Error& error) {
    if (label.empty()) label = Format("item %d \"%s\"", values.ItemId, values.Label.GetUTF8String().c_str());
    const std::string page = pageIndex ? Format("page %d", *pageIndex + 1) : std::string();
    Warn(Describe(error.At(label).At(page)));
}

bool HoldsItem(const Page& page, int32_t itemId) {
    bool holds = false;
    for (const UIDRef& item : page.Items()) {
        ForEachItemWithin(item.Get<PageItem>(),
                          [&](const PageItem& each) { holds = holds || UIDToNumber(each.GetUID()) == itemId; });
    }
    return holds;
}

/// Where a value that found no label belongs among the record's pages, which repeat the template's, the document's
/// first: at the place of the template's item, and for an item that the template lacks, on the page that the job
/// names. Only a value that found no place costs this look, so the pages of a record are walked once at most.
std::optional<int32_t> PageOfValue(const IDocument& document, int32_t firstPage, int32_t lastPage,
                                   const CorvaneLabelObject& values) {
    const UIDList& pages = document.Pages();
    const int32_t templatePages = std::min(lastPage - firstPage + 1, Count(pages));
    for (int32_t index = 0; index < templatePages; ++index) {
        if (HoldsItem(document.GetPage(index), values.ItemId)) return firstPage + index;
    }
    for (int32_t index = 0; index < templatePages; ++index) {
        if (values.PageId != 0 && UIDToNumber(pages[static_cast<size_t>(index)].GetUID()) == values.PageId) {
            return firstPage + index;
        }
    }
    return std::nullopt;
}

void FillPages(IDocument& document, int32_t firstPage, int32_t lastPage, const LabelObjectMap& values, Finder find,
               const Filler& fill) {
    std::set<const CorvaneLabelObject*> used;
    for (int32_t page = std::max(firstPage, 0); page <= lastPage && page < Count(document.Pages()); ++page) {
        LabelledItemMap items;
        CollectLabelledItemsOnPage(document.GetPage(page), items);
        for (const UIDRef& item : items) {
            const CorvaneLabelObject* found = find(values, item);
            if (!found) continue;
            used.insert(found);
            // A text label anchored in a story is gone once it is filled, so it alone is named before.
            std::string label = IsInlineItem(item) ? DescribeLabelledItem(item) : std::string();
            if (const Status filled = fill(item, *found); !filled) {
                if (label.empty()) label = DescribeLabelledItem(item);
                WarnOfValue(page, std::move(label), *found, filled.GetError());
            }
        }
    }
    for (const auto& [id, object] : values) {
        if (object.Value.empty() || used.contains(&object)) continue;
        WarnOfValue(PageOfValue(document, firstPage, lastPage, object), {}, object, Error{"there is no such label"});
    }
}

}  // namespace

std::optional<IDFile> JobPictures::Find(const PMString& name) {
    const auto [known, isNew] = found_.try_emplace(name);
    if (isNew) {
        const IDFile file = folder_.Child(name);
        if (file.IsInside(folder_) && FileUtils::DoesFileExist(file)) known->second = file;
    }
    return known->second;
}

void ReArrangeLabel(const IDFile& jobFolder, IDocument& document, const LabelObjectMap& values) {
    Log("ReArrangeLabel -> json into page item on document start\n");
    const Stopwatch stopwatch;
    JobPictures pictures(jobFolder);
    FillPages(document, 0, Count(document.Pages()) - 1, values, FindOwnValues, JobFiller(pictures, Records::kOne));
    Log("ReArrangeLabel -> json into page item on document end ElapsedTime: %d ms\n", stopwatch.ElapsedMilliseconds());
}

void ReArrangeLabelCSV(JobPictures& pictures, IDocument& document, int32_t firstPage, int32_t lastPage,
                       const LabelObjectMap& values) {
    FillPages(document, firstPage, lastPage, values, FindValues, JobFiller(pictures, Records::kMany));
}

void ReArrangeLabelDataMerge(IDocument& document, int32_t firstPage, int32_t lastPage, const LabelObjectMap& values) {
    FillPages(document, firstPage, lastPage, values, FindValues, FillForMerge);
}

}  // namespace corvane
