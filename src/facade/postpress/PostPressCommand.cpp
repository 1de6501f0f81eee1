/*
 * Links finishing requests to marks on the pages by name. A word in a request's name picks the
 * function that draws it, and the same name, looked up in the labels of tagged items, later tells
 * whether its marks exist and which to remove. Every lookup goes through MarksNamed. Storing the
 * requests as metadata is a separate path that draws and deletes nothing.
 */
#include "facade/postpress/PostPressCommand.h"

#include "facade/documents/Swatches.h"
#include "facade/metadata/ProductMaps.h"
#include "facade/metadata/XMPProperties.h"
#include "facade/postpress/Folding.h"
#include "facade/postpress/MarkedPage.h"
#include "facade/postpress/Marks.h"
#include "foundation/AllOrNothing.h"
#include "foundation/documents/ItemWalk.h"
#include "foundation/documents/Layers.h"
#include "foundation/documents/PageItems.h"
#include "host/core/Commands.h"
#include "labels/data/LabelTags.h"

namespace corvane {
namespace CorvanePostPressCommand {
namespace {

/// The first word that a request's name contains decides.
constexpr std::pair<const char*, Builder> kKinds[] = {
    {"오시", CreateScoringLayer},    {"미싱", CreateDashRuleLayer},      {"타공", CreateDrillLayer},
    {"귀도리", CreateRoundingLayer}, {"도무송", CreateDieCuttingLayer},  {"접지", CreateFoldingLayer},
    {"박", CreateStampingLayer},     {"형압", CreateBlindStampingLayer}, {"넘버링", CreateNumberingLayer},
};
// Consulted only when no word in kKinds matches the name, so a name with such a word wins over
// this code.
constexpr char kNumberingCode[] = "H05";

// Skipping the children of every item means that a mark nested inside another item is not found.
// The marks are returned as a list, so that a caller can delete them once the walk is over.
UIDList MarksNamed(const IDocument& document, const PMString& name) {
    UIDList marks;
    WalkSpreads(document.Spreads(), [&](const UIDRef& item, ItemKind) {
        if (IsPostpressItem(item) && GetPostpressLabel(item).Contains(name)) marks.push_back(item);
        return WalkOn::kSkipChildren;
    });
    return marks;
}

}  // namespace

// Where two words occur, the earlier row wins: a name with both "오시" and "미싱" gets scoring only. A
// name without a known word or code draws nothing and still counts as success.
Status CreatePostPressLayer(IDocument& document, const PostPressMetaData& request) {
    for (const auto& [word, build] : kKinds) {
        if (request.Name.Contains(word)) return build(document, request);
    }
    return request.Code == kNumberingCode ? CreateNumberingLayer(document, request) : Status();
}

bool HasPostPressItems(const IDocument& document, const PostPressMetaData& request) {
    return !MarksNamed(document, request.Name).empty();
}

// The marks go first, because a layer that still holds them is not empty and would be kept.
void RemovePostPressItems(IDocument& document, const PMString& name) {
    for (const UIDRef& mark : MarksNamed(document, name)) DeleteItems(mark);
    DeleteUnusedLayersByName(document, name);
}

}  // namespace CorvanePostPressCommand

ErrorCode CreateMissingPostPressLayers(IDocument& document, const K2Vector<PostPressMetaData>& requests) {
    using namespace CorvanePostPressCommand;
    return AllOrNothing([&] {
        for (const PostPressMetaData& request : requests) {
            // Tested inside the loop, so each request sees the document as the earlier ones left
            // it.
            if (HasPostPressItems(document, request)) continue;
            if (const Status built = CreatePostPressLayer(document, request); !built) {
                return ErrorUtils::Report(Error{request.Name.GetUTF8String() + ": " + Describe(built.GetError())});
            }
        }
        return kSuccess;
    });
}

void FindMissingPostPress(const IDocument& document, const K2Vector<PostPressMetaData>& requests,
                          K2Vector<PMString>& missing) {
    for (const PostPressMetaData& request : requests) {
        if (!CorvanePostPressCommand::HasPostPressItems(document, request)) missing.push_back(request.Name);
    }
}

ErrorCode SetPostPressMetaDataWithXMP(IDocument& document, K2Vector<PostPressMetaData> requests,
                                      const PMString& excluded) {
    const CommandSequence sequence;
    // Taken before the filter, which can empty the list too. An empty list on entry only stores an
    // empty map. A list holding just the excluded name also stores an empty map, but goes on to
    // rewrite the XMP and the spot colours.
    const bool onlyEmpties = requests.empty();
    std::erase_if(requests,
                  [&](const PostPressMetaData& request) { return request.Name.EqualsIgnoringCase(excluded); });
    StorePostPressMap(document, requests);
    if (onlyEmpties) return kSuccess;

    // Gets nothing but the document, so the new requests must be stored in it by now.
    RewritePostPressXMP(document);
    return UpdateSpotColorMetaData(document, excluded);
}

}  // namespace corvane
