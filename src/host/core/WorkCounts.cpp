/*
 * Gives each thread its own counts, zero at first, so counting needs no lock.
 */
#include "host/core/WorkCounts.h"

namespace host {

WorkCounts& CountedWork() {
    thread_local WorkCounts counts;
    return counts;
}

}  // namespace host
