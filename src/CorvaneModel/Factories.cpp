/*
 * Tells the object model which C++ class to make for each implementation ID of the plug-in. Each
 * entry of the table binds a class to its ID at compile time, which is why this file includes the
 * headers of all of them, and RegisterFactories hands the entries over. Bosses.cpp names the same
 * IDs without knowing the classes, so the two tables meet only in the ID. Together they lead from
 * a boss and an interface to an object.
 */
#include "CorvaneModel/StartupShutdown.h"
#include "CorvaneModel/Tables.h"
#include "api/CorvaneID.h"
#include "facade/ServerModelFacade.h"
#include "labels/data/ErrorStrings.h"
#include "labels/data/LabelData.h"
#include "labels/data/LabelPrintPrefs.h"
#include "labels/data/ModelFacade.h"
#include "labels/drawing/LabelAdornment.h"
#include "labels/drawing/LabelTextAttribute.h"
#include "labels/metadata/DocDataSource.h"
#include "labels/metadata/DocResponder.h"
#include "labels/metadata/MetaDataMaps.h"
#include "labels/options/OptionLists.h"
#include "labels/options/OptionPrefFacade.h"
#include "labels/scripting/ScriptProviders.h"
#include "labels/suite/LayoutSuite.h"
#include "labels/suite/TextSuite.h"
#include "labels/text/StoryObserver.h"
#include "output/fill/MergeDataExportProvider.h"
#include "output/webjobs/IdleTasks.h"

namespace corvane {
namespace {

using Factory = ImplementationFactory;

/// Every class that the host can make, by its ID.
constexpr Factory kFactories[] = {
    Factory::For<CorvaneStartupShutdown>(kCorvaneStartupShutdownImpl),
    Factory::For<CorvaneServerModelFacade>(kCorvaneServerModelFacadeImpl),

    // Web jobs
    Factory::For<CorvaneIdleWebSaveTask>(kCorvaneIdleWebSaveTaskImpl),
    Factory::For<CorvaneIdleWebOutTask>(kCorvaneIdleWebOutTaskImpl),

    // Merges
    Factory::For<CorvaneMergeDataExportProvider>(kCorvaneMergeDataExportProviderImpl),

    // Labels
    Factory::For<CorvaneModelFacade>(kCorvaneModelFacadeImpl),
    Factory::For<CorvaneLabelData>(kCorvaneLabelDataImpl),
    Factory::For<CorvaneLabelCmd>(kCorvaneLabelCmdImpl),
    Factory::For<CorvaneLabelPrintPrefsDataPersist>(kCorvaneLabelPrintPrefsDataPersistImpl),
    Factory::For<CorvaneLabelPrintPrefsCmd>(kCorvaneLabelPrintPrefsCmdImpl),
    Factory::For<CorvaneLabelErrorStringService>(kCorvaneLabelErrorStringServiceImpl),

    // The designer's tools
    Factory::For<CorvaneModelSuiteASB>(kCorvaneModelSuiteASBImpl),
    Factory::For<CorvaneModelSuiteCSB>(kCorvaneModelSuiteCSBImpl),
    Factory::For<CorvaneModelSuiteLayoutCSB>(kCorvaneModelSuiteLayoutCSBImpl),
    Factory::For<CorvaneModelSuiteTextCSB>(kCorvaneModelSuiteTextCSBImpl),
    Factory::For<CorvaneModelSuiteDefaultsCSB>(kCorvaneModelSuiteDefaultsCSBImpl),
    Factory::For<CorvaneLabelAdornment>(kCorvaneLabelAdornmentImpl),
    Factory::For<CorvaneLabelTextAdornment>(kCorvaneLabelTextAdornmentImpl),
    Factory::For<CorvaneLabelTextAttrReport>(kCorvaneLabelTextAttrReportImpl),
    Factory::For<CorvaneTextEdtStoryObserver>(kCorvaneTextEdtStoryObserverImpl),
    Factory::For<CorvaneLabelScriptProvider>(kCorvaneLabelScriptProviderImpl),
    Factory::For<CorvaneLabelPrefsScriptProvider>(kCorvaneLabelPrefsScriptProviderImpl),

    // Options
    Factory::For<CorvaneOptionPrefFacade>(kCorvaneOptionPrefFacadeImpl),
    Factory::For<CorvaneOrderOptions>(kCorvaneOrderOptionsImpl),
    Factory::For<CorvaneOrderChangeOptionsCmd>(kCorvaneOrderChangeOptionsCmdImpl),
    Factory::For<CorvaneLabelOptions>(kCorvaneLabelOptionsImpl),
    Factory::For<CorvaneLabelChangeOptionsCmd>(kCorvaneLabelChangeOptionsCmdImpl),
    Factory::For<CorvaneCalendarOptions>(kCorvaneCalendarOptionsImpl),
    Factory::For<CorvaneCalendarChangeOptionsCmd>(kCorvaneCalendarChangeOptionsCmdImpl),

    // Document data
    Factory::For<CorvaneDocServiceProvider>(kCorvaneDocServiceProviderImpl),
    Factory::For<CorvaneDocResponder>(kCorvaneDocResponderImpl),
    Factory::For<CorvaneDocDataSourceData>(kCorvaneDocDataSourceDataImpl),
    Factory::For<CorvaneDocDataSourceInfoCmd>(kCorvaneDocDataSourceInfoCmdImpl),
    Factory::For<CorvaneMetaDataSourceData>(kCorvaneMetaDataSourceDataImpl),
    Factory::For<CorvaneMetaDataSourceInfoCmd>(kCorvaneMetaDataSourceInfoCmdImpl),
    Factory::For<CorvaneMetaDataOrderSourceData>(kCorvaneMetaDataOrderSourceDataImpl),
    Factory::For<CorvaneMetaDataOrderSourceInfoCmd>(kCorvaneMetaDataOrderSourceInfoCmdImpl),
    Factory::For<CorvaneMetaDataPostPressSourceData>(kCorvaneMetaDataPostPressSourceDataImpl),
    Factory::For<CorvaneMetaDataPostPressSourceInfoCmd>(kCorvaneMetaDataPostPressSourceInfoCmdImpl),
    Factory::For<CorvaneMetaDataShortURLSourceData>(kCorvaneMetaDataShortURLSourceDataImpl),
    Factory::For<CorvaneMetaDataShortURLSourceInfoCmd>(kCorvaneMetaDataShortURLSourceInfoCmdImpl),
    Factory::For<CorvaneMetaDataSpotColorSourceData>(kCorvaneMetaDataSpotColorSourceDataImpl),
    Factory::For<CorvaneMetaDataSpotColorSourceInfoCmd>(kCorvaneMetaDataSpotColorSourceInfoCmdImpl),
};

}  // namespace

// Register calls this before RegisterBosses, so the plug-in's classes are known by the time a
// boss's row names their IDs. An example of the whole path: Startup queries the session's boss for
// IID_ICORVANEWEBSAVEIDLETASK, the row in kBosses gives kCorvaneIdleWebSaveTaskImpl, and the entry
// here gives the class CorvaneIdleWebSaveTask.
void RegisterFactories(ObjectModel& model) {
    // Each ID has a single entry, however many bosses use it: the one for CorvaneLabelData serves
    // five rows of kBosses. An entry can therefore go only when the last row with its ID has gone.
    // The groups in the table are for the reader, and their order carries no meaning. The table is
    // constant and lives as long as the program, so references to its entries stay valid.
    for (const Factory& factory : kFactories) model.AddFactory(factory);
}

}  // namespace corvane
