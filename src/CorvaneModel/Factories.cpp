#include "CorvaneModel/StartupShutdown.h"
#include "CorvaneModel/Tables.h"
#include "api/CorvaneID.h"
#include "facade/ServerModelFacade.h"
#include "labels/data/ErrorStrings.h"
#include "labels/data/LabelData.h"
#include "labels/data/LabelPrintPrefs.h"
#include "labels/data/ModelFacade.h"
#include "labels/metadata/DocDataSource.h"
#include "labels/metadata/MetaDataMaps.h"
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

    // Labels
    Factory::For<CorvaneModelFacade>(kCorvaneModelFacadeImpl),
    Factory::For<CorvaneLabelData>(kCorvaneLabelDataImpl),
    Factory::For<CorvaneLabelCmd>(kCorvaneLabelCmdImpl),
    Factory::For<CorvaneLabelPrintPrefsDataPersist>(kCorvaneLabelPrintPrefsDataPersistImpl),
    Factory::For<CorvaneLabelPrintPrefsCmd>(kCorvaneLabelPrintPrefsCmdImpl),
    Factory::For<CorvaneLabelErrorStringService>(kCorvaneLabelErrorStringServiceImpl),

    // Document data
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

void RegisterFactories(ObjectModel& model) {
    for (const Factory& factory : kFactories) model.AddFactory(factory);
}

}  // namespace corvane
