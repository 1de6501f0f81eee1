/*
 * Gives each test a folder of its own and a host session that lives in it. The session's callbacks
 * append to the fixture's lists, which keep their contents over a restart.
 */
#include "support/HostTest.h"

#include <cstdlib>
#include <filesystem>

namespace support {

using namespace host;

TemporaryFolder::TemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "corvane-test-XXXXXX";
    // mkdtemp replaces the six X in place, so folder_ can only be set from path afterwards.
    Assert(mkdtemp(path.data()));
    folder_ = IDFile::FromSystemPath(path);
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code reports a failed removal without throwing, which would end
    // the program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_.SystemPath(), ignored);
}

IDFile WriteFile(const IDFile& file, std::string_view bytes) {
    FileUtils::CreateFolderIfNeeded(file.Parent());
    EXPECT_THAT(FileUtils::WriteFile(file, bytes), Succeeds());
    return file;
}

std::string ReadFile(const IDFile& file) {
    const auto bytes = FileUtils::ReadFile(file);
    EXPECT_THAT(bytes, Succeeds());
    return bytes ? *bytes : std::string();
}

HostTest::HostTest(std::vector<IPlugIn*> plugIns) : plugIns_(std::move(plugIns)) {
    Restart();
}

void HostTest::Restart() {
    Environment environment;
    environment.home = home_.Folder().SystemPath();
    environment.alert = [this](const std::string& message) { alerts_.push_back(message); };
    environment.warn = [this](const std::string& message) { warnings_.push_back(message); };
    environment.progress = [](const Progress&) { return ProgressReply::kContinue; };
    // emplace destroys the running session before it constructs the next, so two never share the
    // home folder.
    session_.emplace(std::move(environment), plugIns_);
}

}  // namespace support
