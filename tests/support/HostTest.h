#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/app/Session.h"

namespace support {

/// A throw-away folder.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const host::IDFile& Folder() const { return folder_; }
    host::IDFile operator/(const host::WideString& relative) const { return folder_.Child(relative); }

private:
    host::IDFile folder_;
};

/// Writes the file, and the folders on the way to it.
host::IDFile WriteFile(const host::IDFile& file, std::string_view bytes);
/// The file's bytes; a file that cannot be read fails the test.
std::string ReadFile(const host::IDFile& file);

/// Runs a session on a temporary home folder, and collects its alerts and warnings.
class HostTest : public testing::Test {
protected:
    explicit HostTest(std::vector<host::IPlugIn*> plugIns = {});

    /// Ends the session and starts another on the same home folder.
    void Restart();
    host::Session& GetSession() { return *session_; }

    TemporaryFolder home_;
    std::vector<std::string> alerts_;
    std::vector<std::string> warnings_;
    std::vector<host::IPlugIn*> plugIns_;
    std::optional<host::Session> session_;
};

}  // namespace support

namespace host {

// How GoogleTest shows the host's values.
inline void PrintTo(const WideString& text, std::ostream* out) {
    *out << '"' << text << '"';
}

inline void PrintTo(const PMString& text, std::ostream* out) {
    *out << '"' << text << '"';
}

inline void PrintTo(const IDFile& file, std::ostream* out) {
    *out << file.SystemPath();
}

inline void PrintTo(const UIDRef& object, std::ostream* out) {
    *out << "UID " << ToNumber(object.GetUID());
}

}  // namespace host

/// For a Status or a Result: `ASSERT_THAT(Export(...), Succeeds())`, `EXPECT_THAT(Open(...), FailsWith("page 3"))`.
MATCHER(Succeeds, "succeeds") {
    if (!arg) *result_listener << Describe(arg.GetError());
    return static_cast<bool>(arg);
}

MATCHER_P(FailsWith, words, "fails with " + std::string(words)) {
    if (arg) return false;
    *result_listener << Describe(arg.GetError());
    return Describe(arg.GetError()).find(words) != std::string::npos;
}
