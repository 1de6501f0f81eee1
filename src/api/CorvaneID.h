/*
 * Fixes the identifiers that tie Corvane's bosses, interfaces and implementations together, along
 * with its icon resource and error codes. The interface headers use them as compile-time
 * constants: each interface takes its kDefaultIID from here, and the document data interfaces also
 * name the boss of the command that changes them. The values of the different kinds do not run in
 * step, so a number in one group can't be worked out from its namesake in another.
 */
#pragma once

// Every number by which Corvane is known to the host, to other plug-ins and in saved documents. None may change. Each
// kind counts from the plug-in's prefix, so one number can mean a boss, an interface and an implementation.

#include "api/Host.h"

namespace corvane {

// Bosses
constexpr ClassID kCorvaneStartupShutdownBoss{0x1bf400};
// The same name has a different number in each group: this boss is 0x1bf401, while
// kCorvaneDocResponderImpl is 0x1bf408.
constexpr ClassID kCorvaneDocResponderBoss{0x1bf401};
constexpr ClassID kCorvaneLabelErrorStringServiceBoss{0x1bf402};
constexpr ClassID kCorvaneMergeDataExportProviderBoss{0x1bf403};
// ICorvaneDocDataSourceData publishes this as its kCommandBoss, so code that holds the interface
// type can find the command without naming it.
constexpr ClassID kCorvaneDocDataSourceInfoCmdBoss{0x1bf404};
constexpr ClassID kCorvaneLabelScriptProviderBoss{0x1bf405};
constexpr ClassID kCorvaneLabelPrefsScriptProviderBoss{0x1bf406};
constexpr ClassID kCorvaneLabelPrintPrefsCmdBoss{0x1bf407};
constexpr ClassID kCorvaneLabelCmdBoss{0x1bf408};
constexpr ClassID kCorvaneLabelAdornmentBoss{0x1bf409};
// The count is hexadecimal, so 0x1bf409 is followed by 0x1bf40a, and 0x1bf40f further down by
// 0x1bf410.
constexpr ClassID kCorvaneLabelTextAdornmentBoss{0x1bf40a};
constexpr ClassID kCorvaneLabelTextAttrBoss{0x1bf40b};
// This and the next four are template arguments of IMetaDataSource, one for each metadata map.
// Each must stay paired with the interface of the same map, or a change to one map would be sent
// to the command of another.
constexpr ClassID kCorvaneMetaDataSourceInfoCmdBoss{0x1bf40c};
constexpr ClassID kCorvaneMetaDataOrderSourceInfoCmdBoss{0x1bf40d};
constexpr ClassID kCorvaneMetaDataPostPressSourceInfoCmdBoss{0x1bf40e};
constexpr ClassID kCorvaneMetaDataShortURLSourceInfoCmdBoss{0x1bf40f};
constexpr ClassID kCorvaneMetaDataSpotColorSourceInfoCmdBoss{0x1bf410};
// The three option commands follow the order of their interfaces but sit one higher: 0x1bf411 here
// against 0x1bf410 for IID_ICORVANEORDEROPTIONS.
constexpr ClassID kCorvaneOrderChangeOptionsCmdBoss{0x1bf411};
constexpr ClassID kCorvaneLabelChangeOptionsCmdBoss{0x1bf412};
constexpr ClassID kCorvaneCalendarChangeOptionsCmdBoss{0x1bf413};

// Interfaces
constexpr PMIID IID_ICORVANEDOCDATASOURCEDATA{0x1bf400};
constexpr PMIID IID_ICORVANEMODELSUITE{0x1bf401};
constexpr PMIID IID_ICORVANEMODELFACADE{0x1bf402};
constexpr PMIID IID_ICORVANELABELDATA{0x1bf403};
constexpr PMIID IID_ICORVANELABELPRINTPREFS{0x1bf404};
constexpr PMIID IID_ICORVANESERVERMODELFACADE{0x1bf405};
constexpr PMIID IID_ICORVANEWEBSAVEIDLETASK{0x1bf406};
constexpr PMIID IID_ICORVANEWEBOUTIDLETASK{0x1bf407};
// The count passes over 0x1bf408 here, and over 0x1bf40e before IID_ICORVANEOPTIONPREFFACADE.
// Closing such a gap would renumber every interface after it.
constexpr PMIID IID_ICORVANEMETADATASOURCEDATA{0x1bf409};
constexpr PMIID IID_ICORVANEMETADATAORDERSOURCEDATA{0x1bf40a};
constexpr PMIID IID_ICORVANEMETADATAPOSTPRESSSOURCEDATA{0x1bf40b};
constexpr PMIID IID_ICORVANEMETADATASHORTURLSOURCEDATA{0x1bf40c};
constexpr PMIID IID_ICORVANEMETADATASPOTCOLORSOURCEDATA{0x1bf40d};
constexpr PMIID IID_ICORVANEOPTIONPREFFACADE{0x1bf40f};
constexpr PMIID IID_ICORVANEORDEROPTIONS{0x1bf410};
constexpr PMIID IID_ICORVANELABELOPTIONS{0x1bf411};
constexpr PMIID IID_ICORVANECALENDAROPTIONS{0x1bf412};
/// Offered by the product's calendar plug-in.
constexpr PMIID IID_ICORVANECALENDARUTILS{0x1bf503};

// Implementations
constexpr ImplementationID kCorvaneStartupShutdownImpl{0x1bf400};
constexpr ImplementationID kCorvaneIdleWebSaveTaskImpl{0x1bf401};
constexpr ImplementationID kCorvaneIdleWebOutTaskImpl{0x1bf402};
constexpr ImplementationID kCorvaneDocDataSourceDataImpl{0x1bf405};
constexpr ImplementationID kCorvaneDocDataSourceInfoCmdImpl{0x1bf406};
constexpr ImplementationID kCorvaneLabelScriptProviderImpl{0x1bf407};
constexpr ImplementationID kCorvaneDocResponderImpl{0x1bf408};
constexpr ImplementationID kCorvaneDocServiceProviderImpl{0x1bf409};
// Five implementations bear the name of the one suite interface, IID_ICORVANEMODELSUITE, and each
// needs a number of its own.
constexpr ImplementationID kCorvaneModelSuiteASBImpl{0x1bf40a};
constexpr ImplementationID kCorvaneModelSuiteCSBImpl{0x1bf40b};
constexpr ImplementationID kCorvaneModelSuiteLayoutCSBImpl{0x1bf40c};
constexpr ImplementationID kCorvaneModelSuiteTextCSBImpl{0x1bf40d};
constexpr ImplementationID kCorvaneModelSuiteDefaultsCSBImpl{0x1bf40e};
constexpr ImplementationID kCorvaneModelFacadeImpl{0x1bf40f};
constexpr ImplementationID kCorvaneLabelDataImpl{0x1bf410};
constexpr ImplementationID kCorvaneLabelPrintPrefsCmdImpl{0x1bf411};
constexpr ImplementationID kCorvaneLabelPrintPrefsDataPersistImpl{0x1bf412};
constexpr ImplementationID kCorvaneLabelAdornmentImpl{0x1bf413};
constexpr ImplementationID kCorvaneLabelCmdImpl{0x1bf414};
constexpr ImplementationID kCorvaneServerModelFacadeImpl{0x1bf415};
constexpr ImplementationID kCorvaneLabelTextAdornmentImpl{0x1bf416};
constexpr ImplementationID kCorvaneLabelTextAttrReportImpl{0x1bf417};
constexpr ImplementationID kCorvaneTextEdtStoryObserverImpl{0x1bf418};
// From here the data implementation comes just before its command's, as with 0x1bf419 and
// 0x1bf41a.
constexpr ImplementationID kCorvaneMetaDataSourceDataImpl{0x1bf419};
constexpr ImplementationID kCorvaneMetaDataSourceInfoCmdImpl{0x1bf41a};
constexpr ImplementationID kCorvaneMetaDataOrderSourceDataImpl{0x1bf41b};
constexpr ImplementationID kCorvaneMetaDataOrderSourceInfoCmdImpl{0x1bf41c};
constexpr ImplementationID kCorvaneMetaDataPostPressSourceDataImpl{0x1bf41d};
constexpr ImplementationID kCorvaneMetaDataPostPressSourceInfoCmdImpl{0x1bf41e};
constexpr ImplementationID kCorvaneMetaDataShortURLSourceDataImpl{0x1bf41f};
constexpr ImplementationID kCorvaneMetaDataShortURLSourceInfoCmdImpl{0x1bf420};
// The spot colours reverse that order: the command has 0x1bf421 and the data 0x1bf422.
constexpr ImplementationID kCorvaneMetaDataSpotColorSourceInfoCmdImpl{0x1bf421};
constexpr ImplementationID kCorvaneMetaDataSpotColorSourceDataImpl{0x1bf422};
constexpr ImplementationID kCorvaneOptionPrefFacadeImpl{0x1bf423};
constexpr ImplementationID kCorvaneOrderOptionsImpl{0x1bf424};
constexpr ImplementationID kCorvaneOrderChangeOptionsCmdImpl{0x1bf425};
constexpr ImplementationID kCorvaneLabelOptionsImpl{0x1bf426};
constexpr ImplementationID kCorvaneLabelChangeOptionsCmdImpl{0x1bf427};
constexpr ImplementationID kCorvaneCalendarOptionsImpl{0x1bf428};
constexpr ImplementationID kCorvaneCalendarChangeOptionsCmdImpl{0x1bf429};
constexpr ImplementationID kCorvaneLabelPrefsScriptProviderImpl{0x1bf42a};
constexpr ImplementationID kCorvaneLabelErrorStringServiceImpl{0x1bf42b};
constexpr ImplementationID kCorvaneMergeDataExportProviderImpl{0x1bf42d};

// Resources
constexpr ResourceID kCorvaneCalendarIconResource{0x16a8};

// Errors
constexpr ErrorCode kCorvaneCSVReadError = 0x1bf402;
constexpr ErrorCode kCorvaneScriptError = 0x1bf407;
// ICorvaneModelFacade answers with this when a label is to be changed where there is no label
// data. Its value equals that of kCorvaneLabelCmdBoss, so a bare 0x1bf408 has a meaning only
// together with its type.
constexpr ErrorCode kCorvaneLabelCmdError = 0x1bf408;

}  // namespace corvane
