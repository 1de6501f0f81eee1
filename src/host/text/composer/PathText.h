#pragma once

// Text on a path is set as one straight line, as long as the path, and then bent.

#include "host/text/Layout.h"
#include "host/text/composer/Inputs.h"

namespace host {

TextArea AreaAlong(const Path& outline);

/// Stands each run and object on the track, turned as the track runs under its middle.
void BendAlong(std::span<const PMPoint> track, Line& line);

}  // namespace host
