#include "labels/metadata/DocDataSource.h"

namespace corvane {

ErrorCode SetDocDataSource(IDocument& document, const WideString& path, const MetaDataMap& map) {
    using Source = ICorvaneDocDataSourceData;
    return RunCommand<Source>(Source::kCommandBoss, {document.GetUIDRef()}, [&](Source& data) {
        data.SetDocumentPath(path);
        data.SetDataMap(map);
    });
}

void CorvaneDocDataSourceData::SetDocumentPath(const WideString& path) {
    PreDirty(this);
    documentPath_ = path;
}

void CorvaneDocDataSourceData::SetDataMap(const MetaDataMap& map) {
    PreDirty(this);
    dataMap_ = map;
}

void CorvaneDocDataSourceData::ReadWrite(IPMStream& stream) {
    stream.XferString(documentPath_);
    ReadWriteMap(stream, dataMap_);
}

ErrorCode CorvaneDocDataSourceInfoCmd::Apply() {
    const auto source = Query<ICorvaneDocDataSourceData>(this);
    for (const UIDRef& document : GetItemList()) {
        if (const auto target = Query<ICorvaneDocDataSourceData>(document)) {
            target->SetDocumentPath(source->GetDocumentPath());
            target->SetDataMap(source->GetDataMap());
        }
    }
    return kSuccess;
}

}  // namespace corvane
