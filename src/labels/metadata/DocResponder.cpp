#include "labels/metadata/DocResponder.h"

#include "api/ICorvaneServerModelFacade.h"
#include "foundation/Global.h"
#include "host/core/ObjectModel.h"
#include "labels/metadata/DocDataSource.h"

namespace corvane {
namespace {

using enum DocumentSignal;

constexpr DocumentSignal kSignals[] = {
    kBeforeNew,  kAfterNew, kBeforeOpen,  kOpenFailed,  kAfterOpen,  kBeforeWrite,
    kAfterWrite, kRenamed,  kWriteFailed, kBeforeClose, kAfterClose,
};

void UpdateProduct(const IDocument& document) {
    UtilsBoss::QueryUtils<ICorvaneServerModelFacade>()->UpdateProductMetaData(document.GetUIDRef());
}

void RecordPath(IDocument& document, const IDFile& file) {
    SetDocDataSource(document, FileUtils::SysFileToPMString(file), GetMetaDataMap<ICorvaneDocDataSourceData>(document));
}

}  // namespace

std::span<const DocumentSignal> CorvaneDocServiceProvider::GetServiceIDs() const {
    return kSignals;
}

void CorvaneDocResponder::Respond(const ISignalMgr& signal) {
    Guarded(__func__, [&] {
        switch (signal.signal) {
            case kBeforeOpen: Global::SetWorkspaceLinkFlags(true, true); break;
            case kOpenFailed:
            case kAfterOpen: Global::SetWorkspaceLinkFlags(false, false); break;
            case kRenamed: UpdateProduct(*signal.document); break;
            case kBeforeWrite:
                UpdateProduct(*signal.document);
                RecordPath(*signal.document, signal.file);
                break;
            default: break;
        }
    });
}

}  // namespace corvane
