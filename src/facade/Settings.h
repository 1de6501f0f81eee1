#pragma once

#include "api/Host.h"
#include "foundation/TagPool.h"

namespace corvane {

ErrorCode GetTagPoolFile(IDFile& file);
ErrorCode GetCalendarTagPoolFile(IDFile& file);
ErrorCode GetUrlPrefixAndSuffix(PMString& prefix, PMString& suffix);
ErrorCode GetTagPool(TagPool& pool);
ErrorCode CheckLoggedIn();
ErrorCode SetIdleTasksPaused(bool paused);

}  // namespace corvane
