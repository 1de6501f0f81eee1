#pragma once

#include <map>

#include "api/CorvaneID.h"

namespace corvane {

/// Everything that the user interface asks of the settings, the print service and product documents, on the utilities
/// boss. An operation on the front document fails when there is none. The order of the operations is fixed.
class ICorvaneServerModelFacade : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICORVANESERVERMODELFACADE;

    // The account, plain requests and the catalogue
    virtual PMString GetProductRegistryUrl() = 0;

    // Addresses and data sources
    virtual PMString GetGlobalCorvaneUrl() = 0;
    virtual PMString GetGlobalDevCorvaneUrl() = 0;
    virtual ErrorCode GetTagPoolFile(IDFile& file) = 0;
    virtual ErrorCode GetCalendarTagPoolFile(IDFile& file) = 0;
    /// Appends to both.
    virtual ErrorCode GetUrlPrefixAndSuffix(PMString& prefix, PMString& suffix) = 0;
    /// A name that the map already holds keeps its value.
    virtual ErrorCode GetTagPool(std::map<PMString, PMString>& pool) = 0;

    // The time
    /// As "2026-03-05 09:05:07".
    virtual void AppendCurrentDateTime(PMString& text) = 0;

    // Folders
    virtual PMString GetCorvaneFolder() = 0;
    virtual PMString GetLogFolder() = 0;
    virtual PMString GetLabelFolder() = 0;
    virtual PMString GetLabelConfigPath() = 0;
    virtual PMString GetServerFolder() = 0;
    virtual PMString GetServerJobFolder() = 0;
    virtual PMString GetServerTemplateFolder() = 0;
    virtual PMString GetServerWorkFolder() = 0;
    virtual PMString GetServerOutputFolder() = 0;
    virtual PMString GetServerOrderFolder() = 0;
    virtual PMString GetServerDoneFolder() = 0;
    virtual PMString GetServerWebOutputFolder() = 0;
    virtual PMString GetServerWebSaveFolder() = 0;
    virtual PMString GetCalendarFolder() = 0;
    virtual PMString GetOrderFolder() = 0;
    virtual PMString GetOrderMakerIconFolder() = 0;
    virtual PMString GetOrderTemplateDownloadFolder() = 0;

    // The login
    /// Fails, with an alert, when nobody is.
    virtual ErrorCode CheckLoggedIn() = 0;
    virtual PMString GetLoginName() = 0;
    /// Does nothing, and keeps its place in the order.
    virtual ErrorCode NoOpTwoStrings(const PMString&, const PMString&) = 0;

    // Filling and labelling the front document

    // Web jobs
    /// While they are paused, tickets wait in their inboxes.
    virtual ErrorCode SetIdleTasksPaused(bool paused) = 0;

    // Orders
    virtual PMString GetOrderServiceAPI() = 0;

    // Template packages
    /// Does nothing, and keeps its place in the order.
    virtual ErrorCode ReservedNoOp() = 0;

    // Product documents

    // Templates and short URLs at the service

    // Swatches and saving

    // Metadata and XMP

    // What a document says of its product and order

    // Upkeep of the metadata

    // Post-press

    // QR codes

    // Stores and menu boards

    // Exports to the fixed folder

    // The order's metadata
};

}  // namespace corvane
