#pragma once

#include "labels/metadata/MetaDataMaps.h"

namespace corvane {

/// Replaces the path and the map, through the data source's command.
ErrorCode SetDocDataSource(IDocument& document, const WideString& path, const MetaDataMap& map);

class CorvaneDocDataSourceData final : public CPMUnknown<ICorvaneDocDataSourceData> {
public:
    using CPMUnknown::CPMUnknown;

    WideString GetDocumentPath() const override { return documentPath_; }
    void SetDocumentPath(const WideString& path) override;
    const MetaDataMap& GetDataMap() const override { return dataMap_; }
    void SetDataMap(const MetaDataMap& map) override;
    void ReadWrite(IPMStream& stream);

private:
    WideString documentPath_;
    MetaDataMap dataMap_;
};

class CorvaneDocDataSourceInfoCmd final : public CorvaneCommand {
public:
    using CorvaneCommand::CorvaneCommand;

    PMString CreateName() const override { return kCorvaneDocDataSourceInfoCmdKey; }

private:
    ErrorCode Apply() override;
};

}  // namespace corvane
