/*
 * Gives the host the readable text behind Corvane's string keys. A constant table pairs each key
 * with its wording, and one function walks that table and then the pairs that FieldStrings()
 * supplies, handing both sets to the same ObjectModel. Nothing is kept here between calls. Some of
 * the texts are more than display wording, because they also name layers or serve as keys in a
 * document's stored data.
 */
#include "CorvaneModel/Tables.h"
#include "api/StringKeys.h"
#include "facade/metadata/Fields.h"

namespace corvane {
namespace {

// Both members have the same type, so a row with its two values swapped still compiles, and would
// register the wording as the key. The loop below unpacks rows by position as well, so the key
// must come first.
struct Translation {
    const char* key;
    const char* text;
};

// Rewording a command title changes what the user reads, but rewording a kShortURL_ text changes
// the key under which a document's map holds the value, and entries saved under the old key would
// no longer match. In the finishing names the closing bracket matters: "접지 (Folding)" is not part
// of "접지 (Folding guides)", whereas without its bracket it would be.
constexpr Translation kStrings[] = {
    // Labels
    {kCorvaneLabelCmdStringKey, "Change label"},
    {kCorvaneLabelPrintPrefsCmdStringKey, "Change whether labels print"},
    {kCorvaneDocDataSourceInfoCmdKey, "Change the document's data source"},
    {kCorvaneMetaDataSourceInfoCmdKey, "Change the document's metadata"},
    {kCorvaneWarningTextKey, "Character not in font"},
    {kCorvaneWarningTextColorSwatchNameKey, "Corvane Warning"},

    // The designer's tools
    {kCorvaneLabelTextCharAttrDescrStringKey, "label"},
    {kCorvaneAutoScalingTitleKey, "Fitting text"},
    {kCorvaneAutoBeScalingKey, "Scaling the text to its frames"},
    {kCorvaneOrderChangeOptionsCmdKey, "Change the order options"},
    {kCorvaneLabelChangeOptionsCmdKey, "Change the label options"},
    {kCorvaneCalendarChangeOptionsCmdKey, "Change the calendar options"},

    // Errors
    {kCorvaneCSVReadErrorKey, "The CSV file could not be read."},
    {kCorvaneScriptErrorKey, "The label property could not be read or set."},
    {kCorvaneLabelCmdErrorKey, "The label could not be changed."},

    // Parts of the names of layers and of PDF presets
    {kCorvaneLayerForPrintStringKey, "Print only"},
    {kCorvaneLayerForWebStringKey, "Web only"},
    {kCorvaneLayerForVariableDataStringKey, "Variable data"},
    {kCorvaneLayerForAllStringKey, "Print and web"},
    {kCorvanePDFSmallSizeQualityStringKey, "Small size"},
    {kCorvanePDFHighQualityStringKey, "High quality"},
    {kCorvanePDFPressQualityStringKey, "Press quality"},

    // Merges
    {kCorvaneDataMergeTitleKey, "Data merge"},
    {kCorvaneDataMergeTaskingKey, "Merging "},

    // Finishing layers. They are removed by their kind's word and locked by their name, so none may contain another's.
    {kCorvanePostPressLayerForScoringStringKey, "오시 (Scoring)"},
    {kCorvanePostPressLayerForDashRuleStringKey, "미싱 (Perforation)"},
    {kCorvanePostPressLayerForDrillStringKey, "타공 (Drilling)"},
    {kCorvanePostPressLayerForRoundingStringKey, "귀도리 (Rounded corners)"},
    {kCorvanePostPressLayerForDieCuttingStringKey, "도무송 (Die cutting)"},
    {kCorvanePostPressLayerForFoldingStringKey, "접지 (Folding)"},
    {kCorvanePostPressLayerForFoldingGuideStringKey, "접지 (Folding guides)"},
    {kCorvanePostPressLayerForStampingStringKey, "박 (Foil stamping)"},
    {kCorvanePostPressLayerForBlindStampingStringKey, "형압 (Blind stamping)"},
    {kCorvanePostPressLayerForNumberingStringKey, "넘버링 (Numbering)"},

    // Folding guides
    {kOuterPageForFoldingGuideStringKey, "Outside"},
    {kInnerPageForFoldingGuideStringKey, "Inside"},
    {kPageForFoldingGuideStringKey, "p"},
    {kBackPageForFoldingGuideStringKey, "Back cover"},
    {kFrontPageForFoldingGuideStringKey, "Front cover"},

    // Web jobs
    {kCorvaneIdleTaskKey, "Corvane WebSave jobs"},
    {kCorvaneWebIdleTaskKey, "Corvane WebOut jobs"},
    {kModelFormTypeStaticTextKey, "Form type"},

    // The keys of a short URL in its map
    {kShortURLURLNameKey, "kShortURL_URL"},
    {kShortURLTitleNameKey, "kShortURL_Title"},
    {kShortURLDesciptionNameKey, "kShortURL_Description"},

    // The print service
    {kCorvaneServerLoginOKKey, "Please log in to the print service first."},
    {kCorvaneServerDataLoadFailedStringKey, "The data could not be loaded from the print service."},
    {kCorvaneServerConnectionKey, "Sending to the print service"},
    {kCorvaneOrderTitleKey, "Ordering"},
    {kCorvaneTemplateRegisterTitleKey, "Registering the template"},
    {kCorvaneShortURLRegisterTitleKey, "Making a short URL"},
    {kCorvaneLinkEmbedCheckKey, "A picture could not be embedded. Please check the links."},
    {kCorvaneServerConnectionFailedStringKey, "The print service could not be reached."},
    {kCorvaneServerNoResponseStringKey, "The print service did not answer."},
};

}  // namespace

// Registers the plug-in's own strings first and the metadata fields' strings second. Neither loop
// looks for a key that occurs twice, within one table or across both.
void RegisterStrings(ObjectModel& model) {
    // The pointers passed on refer to constants and literals, which stay valid for as long as the
    // plug-in is loaded.
    for (const auto& [key, text] : kStrings) model.AddTranslation(key, text);
    for (const auto& [key, text] : FieldStrings()) model.AddTranslation(key, text);
}

}  // namespace corvane
