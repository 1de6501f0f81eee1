#pragma once

#include "api/DocumentData.h"
#include "api/StringKeys.h"
#include "host/document/Document.h"
#include "labels/CorvaneCommand.h"

namespace corvane {

/// `Source` is the interface of one of the five maps, or that of the document's data source.
template <class Source>
const MetaDataMap& GetMetaDataMap(const IDocument& document) {
    return Query<Source>(&document)->GetDataMap();
}

/// Replaces one of the five maps, through its command.
template <class Source>
ErrorCode SetMetaDataMap(IDocument& document, const MetaDataMap& map) {
    return RunCommand<Source>(Source::kCommandBoss, {document.GetUIDRef()},
                              [&](Source& data) { data.SetDataMap(map); });
}

/// The count, then each key and its value.
void ReadWriteMap(IPMStream& stream, MetaDataMap& map);

template <class Source>
class MetaDataSource final : public CPMUnknown<Source> {
public:
    using CPMUnknown<Source>::CPMUnknown;

    const MetaDataMap& GetDataMap() const override { return map_; }
    void SetDataMap(const MetaDataMap& map) override {
        PreDirty(this);
        map_ = map;
    }
    void ReadWrite(IPMStream& stream) { ReadWriteMap(stream, map_); }

private:
    MetaDataMap map_;
};

template <class Source>
class MetaDataSourceCmd final : public CorvaneCommand {
public:
    using CorvaneCommand::CorvaneCommand;

    PMString CreateName() const override { return kCorvaneMetaDataSourceInfoCmdKey; }

private:
    ErrorCode Apply() override {
        for (const UIDRef& document : GetItemList()) {
            if (const auto target = Query<Source>(document)) target->SetDataMap(Query<Source>(this)->GetDataMap());
        }
        return kSuccess;
    }
};

using CorvaneMetaDataSourceData = MetaDataSource<ICorvaneMetaDataSourceData>;
using CorvaneMetaDataOrderSourceData = MetaDataSource<ICorvaneMetaDataOrderSourceData>;
using CorvaneMetaDataPostPressSourceData = MetaDataSource<ICorvaneMetaDataPostPressSourceData>;
using CorvaneMetaDataShortURLSourceData = MetaDataSource<ICorvaneMetaDataShortURLSourceData>;
using CorvaneMetaDataSpotColorSourceData = MetaDataSource<ICorvaneMetaDataSpotColorSourceData>;

using CorvaneMetaDataSourceInfoCmd = MetaDataSourceCmd<ICorvaneMetaDataSourceData>;
using CorvaneMetaDataOrderSourceInfoCmd = MetaDataSourceCmd<ICorvaneMetaDataOrderSourceData>;
using CorvaneMetaDataPostPressSourceInfoCmd = MetaDataSourceCmd<ICorvaneMetaDataPostPressSourceData>;
using CorvaneMetaDataShortURLSourceInfoCmd = MetaDataSourceCmd<ICorvaneMetaDataShortURLSourceData>;
using CorvaneMetaDataSpotColorSourceInfoCmd = MetaDataSourceCmd<ICorvaneMetaDataSpotColorSourceData>;

}  // namespace corvane
