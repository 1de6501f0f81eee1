/*
 * Keeps the name and switches of a layer in one journalled record, which Options reads and
 * EditOptions opens for changes.
 */
#pragma once

#include "host/core/Database.h"

namespace host {

struct LayerOptions {
    PMString name;
    bool visible = true;
    /// Locks stop people, not commands.
    bool locked = false;
    bool printable = true;
};

class Layer final : public DatabaseObject {
public:
    static constexpr ClassID kBossClass = kLayerBoss;

    Layer(const UIDRef& self, LayerOptions options) : DatabaseObject(kBossClass, self), options_(std::move(options)) {}

    const LayerOptions& Options() const { return *options_; }
    // Read through Options instead: this call goes through the journal whatever is then written.
    LayerOptions& EditOptions() { return options_.Edit(*this); }

private:
    Journalled<LayerOptions> options_;
};

}  // namespace host
