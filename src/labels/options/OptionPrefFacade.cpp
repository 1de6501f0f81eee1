#include "labels/options/OptionPrefFacade.h"

#include "host/app/Session.h"
#include "labels/options/OptionLists.h"

namespace corvane {
namespace {

UIDRef SessionWorkspace() {
    return GetExecutionContextSession().GetWorkspace().GetUIDRef();
}

template <class List>
bool SetOptions(const K2Vector<WideString>& options) {
    Guarded(__func__, [&] {
        RunCommand<List>(List::kCommandBoss, {SessionWorkspace()}, [&](List& list) {
            for (const WideString& option : options) list.SetOption(option, list.GetOptionCount());
        });
    });
    return true;
}

template <class List>
PMString GetOption(int32_t index) {
    return Guarded(__func__, {}, [&] { return Query<List>(SessionWorkspace())->GetOption(index); });
}

}  // namespace

bool CorvaneOptionPrefFacade::SetOrderOptions(const K2Vector<WideString>& options) {
    return SetOptions<ICorvaneOrderOptions>(options);
}

PMString CorvaneOptionPrefFacade::GetOrderOption(int32_t index) {
    return GetOption<ICorvaneOrderOptions>(index);
}

bool CorvaneOptionPrefFacade::SetLabelOptions(const K2Vector<WideString>& options) {
    return SetOptions<ICorvaneLabelOptions>(options);
}

PMString CorvaneOptionPrefFacade::GetLabelOption(int32_t index) {
    return GetOption<ICorvaneLabelOptions>(index);
}

bool CorvaneOptionPrefFacade::SetCalendarOptions(const K2Vector<WideString>& options) {
    return SetOptions<ICorvaneCalendarOptions>(options);
}

PMString CorvaneOptionPrefFacade::GetCalendarOption(int32_t index) {
    return GetOption<ICorvaneCalendarOptions>(index);
}

}  // namespace corvane
