/*
 * Tells the object model which implementation stands behind each interface of each boss. The table
 * holds nothing but IDs, and RegisterBosses passes it on row by row; the classes are tied to the
 * same implementation IDs by kFactories in Factories.cpp. A boss gains an interface by gaining a
 * row, and this is also how the plug-in extends the host's own bosses, such as those of the
 * session, the workspace and the document. One implementation may serve several bosses:
 * kCorvaneLabelDataImpl stands behind the label record of the workspace, the document, frames,
 * groups and the label command.
 */
#include "CorvaneModel/Tables.h"
#include "api/CorvaneID.h"

namespace corvane {
namespace {

/// The boss, an interface that it answers, and the implementation behind that. The host's bosses take rows too.
constexpr BossInterface kBosses[] = {
    // Services
    {kCorvaneStartupShutdownBoss, IID_ISTARTUPSHUTDOWNSERVICE, kCorvaneStartupShutdownImpl},
    {kCorvaneDocResponderBoss, IID_IK2SERVICEPROVIDER, kCorvaneDocServiceProviderImpl},
    {kCorvaneDocResponderBoss, IID_IRESPONDER, kCorvaneDocResponderImpl},
    {kCorvaneLabelErrorStringServiceBoss, IID_IERRORSTRINGSERVICE, kCorvaneLabelErrorStringServiceImpl},
    {kCorvaneLabelScriptProviderBoss, IID_ISCRIPTPROVIDER, kCorvaneLabelScriptProviderImpl},
    {kCorvaneLabelPrefsScriptProviderBoss, IID_ISCRIPTPROVIDER, kCorvaneLabelPrefsScriptProviderImpl},
    {kCorvaneMergeDataExportProviderBoss, IID_IPDFEXPORTSETUPPROVIDER, kCorvaneMergeDataExportProviderImpl},

    // Web jobs
    {kSessionBoss, IID_ICORVANEWEBSAVEIDLETASK, kCorvaneIdleWebSaveTaskImpl},
    {kSessionBoss, IID_ICORVANEWEBOUTIDLETASK, kCorvaneIdleWebOutTaskImpl},

    // Facades
    {kUtilsBoss, IID_ICORVANEOPTIONPREFFACADE, kCorvaneOptionPrefFacadeImpl},
    {kUtilsBoss, IID_ICORVANEMODELFACADE, kCorvaneModelFacadeImpl},
    {kUtilsBoss, IID_ICORVANESERVERMODELFACADE, kCorvaneServerModelFacadeImpl},

    // The selection
    {kSelectionBoss, IID_ICORVANEMODELSUITE, kCorvaneModelSuiteASBImpl},
    {kLayoutSelectionBoss, IID_ICORVANEMODELSUITE, kCorvaneModelSuiteLayoutCSBImpl},
    {kTextSelectionBoss, IID_ICORVANEMODELSUITE, kCorvaneModelSuiteTextCSBImpl},
    {kDefaultsSelectionBoss, IID_ICORVANEMODELSUITE, kCorvaneModelSuiteDefaultsCSBImpl},
    {kStoryBoss, IID_IOBSERVER, kCorvaneTextEdtStoryObserverImpl},

    // How labels show
    {kCorvaneLabelAdornmentBoss, IID_IADORNMENTSHAPE, kCorvaneLabelAdornmentImpl},
    {kCorvaneLabelTextAdornmentBoss, IID_ITEXTADORNMENT, kCorvaneLabelTextAdornmentImpl},
    {kCorvaneLabelTextAttrBoss, IID_IATTRREPORT, kCorvaneLabelTextAttrReportImpl},
    {kCorvaneLabelTextAttrBoss, IID_IBOOLDATA, kBoolDataImpl},

    // Option lists
    {kWorkspaceBoss, IID_ICORVANEORDEROPTIONS, kCorvaneOrderOptionsImpl},
    {kCorvaneOrderChangeOptionsCmdBoss, IID_ICORVANEORDEROPTIONS, kCorvaneOrderOptionsImpl},
    {kCorvaneOrderChangeOptionsCmdBoss, IID_ICOMMAND, kCorvaneOrderChangeOptionsCmdImpl},
    {kWorkspaceBoss, IID_ICORVANELABELOPTIONS, kCorvaneLabelOptionsImpl},
    {kCorvaneLabelChangeOptionsCmdBoss, IID_ICORVANELABELOPTIONS, kCorvaneLabelOptionsImpl},
    {kCorvaneLabelChangeOptionsCmdBoss, IID_ICOMMAND, kCorvaneLabelChangeOptionsCmdImpl},
    {kWorkspaceBoss, IID_ICORVANECALENDAROPTIONS, kCorvaneCalendarOptionsImpl},
    {kCorvaneCalendarChangeOptionsCmdBoss, IID_ICORVANECALENDAROPTIONS, kCorvaneCalendarOptionsImpl},
    {kCorvaneCalendarChangeOptionsCmdBoss, IID_ICOMMAND, kCorvaneCalendarChangeOptionsCmdImpl},

    // Label records. Those of the workspace and the document are the defaults for new labels.
    {kWorkspaceBoss, IID_ICORVANELABELDATA, kCorvaneLabelDataImpl},
    {kDocumentBoss, IID_ICORVANELABELDATA, kCorvaneLabelDataImpl},
    {kFrameBoss, IID_ICORVANELABELDATA, kCorvaneLabelDataImpl},
    {kGroupBoss, IID_ICORVANELABELDATA, kCorvaneLabelDataImpl},
    {kCorvaneLabelCmdBoss, IID_ICORVANELABELDATA, kCorvaneLabelDataImpl},
    {kCorvaneLabelCmdBoss, IID_ICOMMAND, kCorvaneLabelCmdImpl},

    // Whether labels print
    {kWorkspaceBoss, IID_ICORVANELABELPRINTPREFS, kCorvaneLabelPrintPrefsDataPersistImpl},
    {kCorvaneLabelPrintPrefsCmdBoss, IID_ICORVANELABELPRINTPREFS, kBoolDataImpl},
    {kCorvaneLabelPrintPrefsCmdBoss, IID_ICOMMAND, kCorvaneLabelPrintPrefsCmdImpl},

    // The document's data source and maps
    {kDocumentBoss, IID_ICORVANEDOCDATASOURCEDATA, kCorvaneDocDataSourceDataImpl},
    {kDocumentBoss, IID_ICORVANEMETADATASOURCEDATA, kCorvaneMetaDataSourceDataImpl},
    {kDocumentBoss, IID_ICORVANEMETADATAORDERSOURCEDATA, kCorvaneMetaDataOrderSourceDataImpl},
    {kDocumentBoss, IID_ICORVANEMETADATAPOSTPRESSSOURCEDATA, kCorvaneMetaDataPostPressSourceDataImpl},
    {kDocumentBoss, IID_ICORVANEMETADATASHORTURLSOURCEDATA, kCorvaneMetaDataShortURLSourceDataImpl},
    {kDocumentBoss, IID_ICORVANEMETADATASPOTCOLORSOURCEDATA, kCorvaneMetaDataSpotColorSourceDataImpl},

    // The commands that change them
    {kCorvaneDocDataSourceInfoCmdBoss, IID_ICORVANEDOCDATASOURCEDATA, kCorvaneDocDataSourceDataImpl},
    {kCorvaneDocDataSourceInfoCmdBoss, IID_ICOMMAND, kCorvaneDocDataSourceInfoCmdImpl},
    {kCorvaneMetaDataSourceInfoCmdBoss, IID_ICORVANEMETADATASOURCEDATA, kCorvaneMetaDataSourceDataImpl},
    {kCorvaneMetaDataSourceInfoCmdBoss, IID_ICOMMAND, kCorvaneMetaDataSourceInfoCmdImpl},
    {kCorvaneMetaDataOrderSourceInfoCmdBoss, IID_ICORVANEMETADATAORDERSOURCEDATA, kCorvaneMetaDataOrderSourceDataImpl},
    {kCorvaneMetaDataOrderSourceInfoCmdBoss, IID_ICOMMAND, kCorvaneMetaDataOrderSourceInfoCmdImpl},
    {kCorvaneMetaDataPostPressSourceInfoCmdBoss, IID_ICORVANEMETADATAPOSTPRESSSOURCEDATA,
     kCorvaneMetaDataPostPressSourceDataImpl},
    {kCorvaneMetaDataPostPressSourceInfoCmdBoss, IID_ICOMMAND, kCorvaneMetaDataPostPressSourceInfoCmdImpl},
    {kCorvaneMetaDataShortURLSourceInfoCmdBoss, IID_ICORVANEMETADATASHORTURLSOURCEDATA,
     kCorvaneMetaDataShortURLSourceDataImpl},
    {kCorvaneMetaDataShortURLSourceInfoCmdBoss, IID_ICOMMAND, kCorvaneMetaDataShortURLSourceInfoCmdImpl},
    {kCorvaneMetaDataSpotColorSourceInfoCmdBoss, IID_ICORVANEMETADATASPOTCOLORSOURCEDATA,
     kCorvaneMetaDataSpotColorSourceDataImpl},
    {kCorvaneMetaDataSpotColorSourceInfoCmdBoss, IID_ICOMMAND, kCorvaneMetaDataSpotColorSourceInfoCmdImpl},
};

}  // namespace

// A command's boss takes two rows: the command itself, and the data interface of what it changes.
// For kCorvaneOrderChangeOptionsCmdBoss these are kCorvaneOrderChangeOptionsCmdImpl and
// kCorvaneOrderOptionsImpl, the latter shared with the workspace. The print preference is the
// exception: under the same interface the workspace has kCorvaneLabelPrintPrefsDataPersistImpl and
// the command has kBoolDataImpl. That last ID is the only one in the table that kFactories does
// not list, so any other implementation added here needs an entry there too.
void RegisterBosses(ObjectModel& model) {
    // Each pair of boss and interface stands in one row, so the order of the rows does not decide
    // which implementation answers. Whether a row is there can matter elsewhere: start-up asks the
    // session's boss for its two idle tasks and stops at the first that it lacks. Without the
    // WebSave row neither task would be installed; without the WebOut row, WebSave would run
    // alone.
    for (const BossInterface& row : kBosses) model.AddInterface(row);
}

}  // namespace corvane
