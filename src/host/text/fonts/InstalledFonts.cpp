/*
 * Lists the font files to search and opens them on demand. FontFiles takes them from the session's
 * folders, or from Fontconfig when there are none. InstalledFaces maps a file when it is first
 * asked for and again when its identity changes.
 */
#include "host/text/fonts/InstalledFonts.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include <fontconfig/fontconfig.h>

#include "host/core/Environment.h"
#include "host/text/fonts/HarfBuzz.h"

namespace host {
namespace {

// Loads the configuration on first use and again once Fontconfig reports it out of date. A reload
// destroys the old one, so the pointer should not be kept between calls.
FcConfig* SystemConfiguration() {
    static Handle<FcConfig, FcConfigDestroy> configuration;
    if (!configuration || !FcConfigUptoDate(configuration.get())) configuration.reset(FcInitLoadConfigAndFonts());
    return configuration.get();
}

void AppendSystemFiles(const std::optional<std::string>& family, std::vector<IDFile>& files) {
    // A pattern without a family matches every font. As only the file is asked for, Fontconfig
    // lists a collection once and not once for each face.
    const Handle<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    if (family) FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family->c_str()));
    const Handle<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, nullptr));
    const Handle<FcFontSet, FcFontSetDestroy> found(FcFontList(SystemConfiguration(), pattern.get(), wanted.get()));

    for (int index = 0; found && index < found->nfont; ++index) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(found->fonts[index], FC_FILE, 0, &path) == FcResultMatch) {
            files.push_back(IDFile::FromSystemPath(reinterpret_cast<const char*>(path)));
        }
    }
}

/// Fontconfig would take far longer to index a folder than it takes to read the names in its files.
void AppendFilesBelow(const std::string& folder, std::vector<IDFile>& files) {
    namespace fs = std::filesystem;
    std::error_code error;
    // A folder that cannot be opened gives the end iterator and so adds no files. An error further
    // on ends the walk, and the files found until then stay.
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; entry != fs::end(entry); entry.increment(error)) {
        if (entry->is_regular_file(error)) files.push_back(IDFile::FromSystemPath(entry->path()));
    }
}

std::vector<IDFile> FontFiles(const std::optional<std::string>& family) {
    const std::vector<std::string>& folders = CurrentEnvironment().fontFolders;
    std::vector<IDFile> files;
    if (folders.empty()) AppendSystemFiles(family, files);
    for (const std::string& folder : folders) AppendFilesBelow(folder, files);
    // Folders are read in no fixed order. Sorting keeps the result the same from run to run, which
    // matters where the face added first wins.
    std::ranges::sort(files);
    return files;
}

}  // namespace

std::vector<IDFile> InstalledFontFiles(const PMString& family) {
    return FontFiles(family.GetUTF8String());
}

std::vector<IDFile> AllInstalledFontFiles() {
    return FontFiles(std::nullopt);
}

std::vector<Face> InstalledFaces(const IDFile& file) {
    struct OpenFile {
        std::optional<FileIdentity> identity;
        std::vector<Face> faces;
    };
    static std::map<IDFile, OpenFile> openFiles;

    OpenFile& open = openFiles[file];
    const std::optional<FileIdentity> identity = FileUtils::GetIdentity(file);
    // A new entry has no identity, so a file for which GetIdentity gives none is not opened and
    // has no faces. Faces handed out earlier share ownership of their fonts, which outlive a
    // replaced entry.
    if (identity != open.identity) open = {identity, MapFaces(file)};
    return open.faces;
}

}  // namespace host
