#pragma once

// The keys of the string table, which is CorvaneModel/Strings.cpp. Each is the plug-in's prefix and its own name.

namespace corvane {

// Labels
constexpr char kCorvaneLabelCmdStringKey[] = "0x1bf400kCorvaneLabelCmdStringKey";
constexpr char kCorvaneLabelPrintPrefsCmdStringKey[] = "0x1bf400kCorvaneLabelPrintPrefsCmdStringKey";
constexpr char kCorvaneDocDataSourceInfoCmdKey[] = "0x1bf400kCorvaneDocDataSourceInfoCmdKey";
constexpr char kCorvaneMetaDataSourceInfoCmdKey[] = "0x1bf400kCorvaneMetaDataSourceInfoCmdKey";
constexpr char kCorvaneWarningTextKey[] = "0x1bf400kCorvaneWarningTextKey";
constexpr char kCorvaneWarningTextColorSwatchNameKey[] = "0x1bf400kCorvaneWarningTextColorSwatchNameKey";

// The designer's tools
constexpr char kCorvaneLabelTextCharAttrDescrStringKey[] = "0x1bf400kCorvaneLabelTextCharAttrDescrStringKey";
constexpr char kCorvaneAutoScalingTitleKey[] = "0x1bf400kCorvaneAutoScalingTitleKey";
constexpr char kCorvaneAutoBeScalingKey[] = "0x1bf400kCorvaneAutoBeScalingKey";
inline constexpr char kCorvaneOrderChangeOptionsCmdKey[] = "0x1bf400kCorvaneOrderChangeOptionsCmdKey";
inline constexpr char kCorvaneLabelChangeOptionsCmdKey[] = "0x1bf400kCorvaneLabelChangeOptionsCmdKey";
inline constexpr char kCorvaneCalendarChangeOptionsCmdKey[] = "0x1bf400kCorvaneCalendarChangeOptionsCmdKey";

// Errors
constexpr char kCorvaneCSVReadErrorKey[] = "0x1bf400kCorvaneCSVReadErrorKey";
constexpr char kCorvaneScriptErrorKey[] = "0x1bf400kCorvaneScriptErrorKey";
constexpr char kCorvaneLabelCmdErrorKey[] = "0x1bf400kCorvaneLabelCmdErrorKey";

// Parts of the names of layers and of PDF presets
constexpr char kCorvaneLayerForPrintStringKey[] = "0x1bf400kCorvaneLayerForPrintStringKey";
constexpr char kCorvaneLayerForWebStringKey[] = "0x1bf400kCorvaneLayerForWebStringKey";
constexpr char kCorvaneLayerForVariableDataStringKey[] = "0x1bf400kCorvaneLayerForVariableDataStringKey";
constexpr char kCorvaneLayerForAllStringKey[] = "0x1bf400kCorvaneLayerForAllStringKey";
constexpr char kCorvanePDFSmallSizeQualityStringKey[] = "0x1bf400kCorvanePDFSmallSizeQualityStringKey";
constexpr char kCorvanePDFHighQualityStringKey[] = "0x1bf400kCorvanePDFHighQualityStringKey";
constexpr char kCorvanePDFPressQualityStringKey[] = "0x1bf400kCorvanePDFPressQualityStringKey";

// Merges
constexpr char kCorvaneDataMergeTitleKey[] = "0x1bf400kCorvaneDataMergeTitleKey";
constexpr char kCorvaneDataMergeTaskingKey[] = "0x1bf400kCorvaneDataMergeTaskingKey";

// Finishing layers
constexpr char kCorvanePostPressLayerForScoringStringKey[] = "0x1bf400kCorvanePostPressLayerForScoringStringKey";
constexpr char kCorvanePostPressLayerForDashRuleStringKey[] = "0x1bf400kCorvanePostPressLayerForDashRuleStringKey";
constexpr char kCorvanePostPressLayerForDrillStringKey[] = "0x1bf400kCorvanePostPressLayerForDrillStringKey";
constexpr char kCorvanePostPressLayerForRoundingStringKey[] = "0x1bf400kCorvanePostPressLayerForRoundingStringKey";
constexpr char kCorvanePostPressLayerForDieCuttingStringKey[] = "0x1bf400kCorvanePostPressLayerForDieCuttingStringKey";
constexpr char kCorvanePostPressLayerForFoldingStringKey[] = "0x1bf400kCorvanePostPressLayerForFoldingStringKey";
constexpr char kCorvanePostPressLayerForFoldingGuideStringKey[] =
    "0x1bf400kCorvanePostPressLayerForFoldingGuideStringKey";
constexpr char kCorvanePostPressLayerForStampingStringKey[] = "0x1bf400kCorvanePostPressLayerForStampingStringKey";
constexpr char kCorvanePostPressLayerForBlindStampingStringKey[] =
    "0x1bf400kCorvanePostPressLayerForBlindStampingStringKey";
constexpr char kCorvanePostPressLayerForNumberingStringKey[] = "0x1bf400kCorvanePostPressLayerForNumberingStringKey";

// Folding guides
constexpr char kOuterPageForFoldingGuideStringKey[] = "0x1bf400kOuterPageForFoldingGuideStringKey";
constexpr char kInnerPageForFoldingGuideStringKey[] = "0x1bf400kInnerPageForFoldingGuideStringKey";
constexpr char kPageForFoldingGuideStringKey[] = "0x1bf400kPageForFoldingGuideStringKey";
constexpr char kBackPageForFoldingGuideStringKey[] = "0x1bf400kBackPageForFoldingGuideStringKey";
constexpr char kFrontPageForFoldingGuideStringKey[] = "0x1bf400kFrontPageForFoldingGuideStringKey";

// Web jobs
constexpr char kCorvaneIdleTaskKey[] = "0x1bf400kCorvaneIdleTaskKey";
constexpr char kCorvaneWebIdleTaskKey[] = "0x1bf400kCorvaneWebIdleTaskKey";
constexpr char kModelFormTypeStaticTextKey[] = "0x1bf400kModelFormTypeStaticTextKey";

// The keys of a short URL in its map. Those of the other maps follow from facade/metadata/Fields.h.
constexpr char kShortURLURLNameKey[] = "0x1bf400kShortURLURLNameKey";
constexpr char kShortURLTitleNameKey[] = "0x1bf400kShortURLTitleNameKey";
constexpr char kShortURLDesciptionNameKey[] = "0x1bf400kShortURLDesciptionNameKey";

// The print service
constexpr char kCorvaneServerLoginOKKey[] = "0x1bf400kCorvaneServerLoginOKKey";
constexpr char kCorvaneServerDataLoadFailedStringKey[] = "0x1bf400kCorvaneServerDataLoadFailedStringKey";
constexpr char kCorvaneServerConnectionKey[] = "0x1bf400kCorvaneServerConnectionKey";
constexpr char kCorvaneOrderTitleKey[] = "0x1bf400kCorvaneOrderTitleKey";
constexpr char kCorvaneTemplateRegisterTitleKey[] = "0x1bf400kCorvaneTemplateRegisterTitleKey";
constexpr char kCorvaneShortURLRegisterTitleKey[] = "0x1bf400kCorvaneShortURLRegisterTitleKey";
constexpr char kCorvaneLinkEmbedCheckKey[] = "0x1bf400kCorvaneLinkEmbedCheckKey";
constexpr char kCorvaneServerConnectionFailedStringKey[] = "0x1bf400kCorvaneServerConnectionFailedStringKey";
constexpr char kCorvaneServerNoResponseStringKey[] = "0x1bf400kCorvaneServerNoResponseStringKey";

}  // namespace corvane
