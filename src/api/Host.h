#pragma once

#include "host/core/Database.h"
#include "host/core/Files.h"
#include "host/core/Geometry.h"
#include "host/core/Strings.h"

/// The plug-in speaks the host's vocabulary throughout.
namespace corvane {
using namespace host;
}  // namespace corvane
