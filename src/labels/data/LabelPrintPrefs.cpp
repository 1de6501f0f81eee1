#include "labels/data/LabelPrintPrefs.h"

#include "api/CorvaneID.h"
#include "api/StringKeys.h"

namespace corvane {

void CorvaneLabelPrintPrefsDataPersist::Set(bool printLabels) {
    PreDirty(this);
    printLabels_ = printLabels;
}

ErrorCode CorvaneLabelPrintPrefsCmd::Apply() {
    if (GetItemList().empty()) return kSuccess;
    if (const auto target = Query<IBoolData>(GetItemList().front(), IID_ICORVANELABELPRINTPREFS)) {
        target->Set(Query<IBoolData>(this, IID_ICORVANELABELPRINTPREFS)->Get());
    }
    return kSuccess;
}

PMString CorvaneLabelPrintPrefsCmd::CreateName() const {
    return kCorvaneLabelPrintPrefsCmdStringKey;
}

}  // namespace corvane
