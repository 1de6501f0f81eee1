/*
 * Gives the host the plug-in's single instance, whose Register fills the object model with
 * factories, bosses and strings, in that order.
 */
#include "host/app/PlugIn.h"

#include "CorvaneModel/Tables.h"
#include "foundation/Guard.h"

namespace corvane {
namespace {

class PlugIn final : public IPlugIn {
public:
    void Register(ObjectModel& model) override {
        Guarded(__func__, [&] {
            RegisterFactories(model);
            RegisterBosses(model);
            RegisterStrings(model);
        });
    }
};

}  // namespace
}  // namespace corvane

host::IPlugIn* GetPlugIn() {
    // Made on the first call and kept until exit; the caller must not delete it.
    static corvane::PlugIn plugIn;
    return &plugIn;
}
