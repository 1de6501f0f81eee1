/*
 * Feeds each fuzz input to the target's Try inside one host session that lives as long as the
 * process. LLVMFuzzerTestOneInput first has the Sandbox clear what the last input left, then
 * passes the bytes on. Targets write their files through Put and PutSourceFile and render through
 * Export, all in the scratch folder under the Sandbox's home. Failures surface as exceptions from
 * Require, which nothing here catches.
 */
#include "Harness.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "foundation/Guard.h"
#include "host/render/PdfExport.h"
#include "host/render/Snapshot.h"

namespace fuzz {
namespace {

using namespace host;
namespace fs = std::filesystem;

constexpr double kSnapshotSide = 48;

/// One session for all inputs, as in the service, on a temporary home folder.
class Sandbox {
public:
    Sandbox() {
        // mkdtemp replaces the X's in place, so home_ names a real folder only from here on.
        Assert(mkdtemp(home_.data()));
        // The settings must be in place before the session exists, because the plug-in reads them
        // at start-up.
        fs::copy(SOURCE_FOLDER "/examples/config", home_ + "/Corvane");

        Environment environment;
        environment.home = home_;
        environment.alert = environment.warn = [](const std::string&) {};
        environment.progress = [](const Progress&) { return ProgressReply::kContinue; };
        session_.emplace(std::move(environment), std::vector{GetPlugIn()});
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox() {
        // Members outlive the destructor's body, so without this reset the session would shut down
        // after its home folder was gone.
        session_.reset();
        fs::remove_all(home_);
    }

    void Clear() {
        session_->GetDocuments().CloseAll();
        // An error code left by one input would otherwise be taken for the next one's.
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        // remove_all accepts a folder that does not exist, as on the first turn.
        for (const char* folder : {"/Scratch", "/Corvane/Log", "/Server/Done"}) fs::remove_all(home_ + folder);
        fs::create_directory(Scratch().SystemPath());
    }

private:
    std::string home_ = fs::temp_directory_path() / "corvane-fuzz-XXXXXX";
    std::optional<Session> session_;
};

}  // namespace

IDFile Scratch() {
    return IDFile("Scratch");
}

IDFile Put(const char* name, std::string_view bytes) {
    IDFile file = Scratch().Child(name);
    Require(FileUtils::WriteFile(file, bytes));
    return file;
}

IDFile PutSourceFile(const char* path) {
    const fs::path source = fs::path(SOURCE_FOLDER) / path;
    // Only the file name is kept, so two sources of the same name would land on one file.
    return Put(source.filename().c_str(), Require(FileUtils::ReadFile(IDFile::FromSystemPath(source))));
}

void Require(const Status& status) {
    if (!status) throw std::logic_error(Describe(status.GetError()));
}

void Export(IDocument& document) {
    const IDFile pdf = Scratch().Child("export.pdf");
    static_cast<void>(WritePdf(document, {.output = document.Pages(), .useDocumentBleed = true}, pdf));
    static_cast<void>(WritePdf(
        document, {.quality = PdfPresets().front().quality, .output = document.Spreads(), .cropMarks = true}, pdf));

    auto& spread = document.Spreads().front().Get<Spread>();
    // The longer side becomes 48: a spread of 200 by 100 gets the scale 0.24 and is drawn as 48 by
    // 24.
    const double scale = kSnapshotSide / std::max(spread.Bounds().Width(), spread.Bounds().Height());
    if (const auto snapshot = Snapshot::Draw(spread, {.scale = scale, .mode = DrawMode::kScreen})) {
        Require(snapshot->ExportImageToJPEG(Scratch().Child("export.jpg")));
    }
}

}  // namespace fuzz

// The linker takes this in place of the plug-in's own, so that Guarded hides nothing. Terminating shows the exception.
void corvane::LogCurrentException(const char* /*entry*/) noexcept {
    std::terminate();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Sandbox sandbox;
    sandbox.Clear();
    fuzz::Try({reinterpret_cast<const char*>(data), size});
    return 0;
}
