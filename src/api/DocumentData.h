#pragma once

// What Corvane keeps on every document. Each interface is also on the boss of the one command that changes it, where
// it carries the new value.

#include <map>

#include "api/CorvaneID.h"

namespace corvane {

using MetaDataMap = std::map<WideString, WideString>;

/// Where the document was last written, and the user interface's own notes on it.
class ICorvaneDocDataSourceData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICORVANEDOCDATASOURCEDATA;
    static constexpr ClassID kCommandBoss = kCorvaneDocDataSourceInfoCmdBoss;

    virtual WideString GetDocumentPath() const = 0;
    virtual void SetDocumentPath(const WideString& path) = 0;
    virtual const MetaDataMap& GetDataMap() const = 0;
    virtual void SetDataMap(const MetaDataMap& map) = 0;
};

template <PMIID kIID, ClassID kCommand>
class IMetaDataSource : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = kIID;
    static constexpr ClassID kCommandBoss = kCommand;

    virtual const MetaDataMap& GetDataMap() const = 0;
    virtual void SetDataMap(const MetaDataMap& map) = 0;
};

/// The product; then the order, the finishing, the short URLs and the spot colours.
using ICorvaneMetaDataSourceData = IMetaDataSource<IID_ICORVANEMETADATASOURCEDATA, kCorvaneMetaDataSourceInfoCmdBoss>;
using ICorvaneMetaDataOrderSourceData =
    IMetaDataSource<IID_ICORVANEMETADATAORDERSOURCEDATA, kCorvaneMetaDataOrderSourceInfoCmdBoss>;
using ICorvaneMetaDataPostPressSourceData =
    IMetaDataSource<IID_ICORVANEMETADATAPOSTPRESSSOURCEDATA, kCorvaneMetaDataPostPressSourceInfoCmdBoss>;
using ICorvaneMetaDataShortURLSourceData =
    IMetaDataSource<IID_ICORVANEMETADATASHORTURLSOURCEDATA, kCorvaneMetaDataShortURLSourceInfoCmdBoss>;
using ICorvaneMetaDataSpotColorSourceData =
    IMetaDataSource<IID_ICORVANEMETADATASPOTCOLORSOURCEDATA, kCorvaneMetaDataSpotColorSourceInfoCmdBoss>;

}  // namespace corvane
