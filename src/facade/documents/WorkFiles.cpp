/*
 * Makes folders and finds free names for new files.
 */
#include "facade/documents/WorkFiles.h"

#include "foundation/Global.h"

namespace corvane {

PMString MadeFolder(const PMString& folder) {
    FileUtils::CreateFolderIfNeeded(IDFile(folder));
    return folder;
}

PMString TempFolder() {
    return MadeFolder(Global::Instance().GetOrderFolder() + "Temp\\");
}

// Looks but reserves nothing: until the caller creates the folder or file, a second call with the
// same stem returns the same name.
PMString UnusedStem(const PMString& stem, const PMString& extension) {
    const auto isTaken = [&](const PMString& path) {
        return FileUtils::IsDirectory(IDFile(path)) || FileUtils::DoesFileExist(IDFile(path + extension));
    };
    PMString unused = stem;
    for (int32_t number = 2; isTaken(unused); ++number) unused = stem + "_" + Decimal(number);
    return unused;
}

}  // namespace corvane
