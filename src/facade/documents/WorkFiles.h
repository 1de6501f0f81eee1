#pragma once

// Places for new files that take nothing from earlier ones. A folder is a path that ends in its separator.

#include "api/Host.h"

namespace corvane {

constexpr char kDocumentExtension[] = ".indd";

/// Returns the folder. Where it cannot be made, the first write into it says so.
PMString MadeFolder(const PMString& folder);
/// The order folder's "Temp", made if need be. Nothing in it is ever deleted.
PMString TempFolder();

/// `stem`, or else the first of "stem_2", "stem_3" and so on, that is no folder and, with `extension`, no file.
PMString UnusedStem(const PMString& stem, const PMString& extension);

}  // namespace corvane
