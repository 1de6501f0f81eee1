#include "host/app/PlugIn.h"

#include "api/CorvaneID.h"

namespace corvane {
namespace {

class PlugIn final : public IPlugIn {
public:
    void Register(ObjectModel&) override {}
};

}  // namespace
}  // namespace corvane

host::IPlugIn* GetPlugIn() {
    static corvane::PlugIn plugIn;
    return &plugIn;
}
