#pragma once

#include "host/text/fonts/Face.h"

namespace host {

// The session's fonts are those in its font folders, or without any the system's. A running service sees fonts that
// are installed or replaced.

/// The files that may hold faces of the family, by path.
std::vector<IDFile> InstalledFontFiles(const PMString& family);
std::vector<IDFile> AllInstalledFontFiles();

/// Opened once for as long as the file stays the same.
std::vector<Face> InstalledFaces(const IDFile& file);

}  // namespace host
