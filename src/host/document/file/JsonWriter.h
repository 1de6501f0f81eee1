#pragma once

#include "host/core/FileStream.h"
#include "host/core/IDs.h"
#include "host/core/NumberTexts.h"
#include "host/core/Strings.h"

namespace host::file {

/// An object or list has each member on a line of its own, or stands on one line with all that it holds.
enum class Layout { kLines, kOneLine };

/// Streams indented JSON into a file.
class JsonWriter {
public:
    /// Members as they were written, with their separators and indents, to be written again at the same depth.
    struct Fragment {
        std::string text;
        int64_t members = 0;
        /// Where the writer stood before them.
        size_t depth = 0;
        Layout layout = Layout::kLines;
        bool followsMember = false;
    };

    explicit JsonWriter(const IDFile& file);

    /// `writeMembers` writes what stands between the brackets.
    void Object(Layout layout, const auto& writeMembers) { Enclose('{', '}', layout, writeMembers); }
    void List(Layout layout, const auto& writeMembers) { Enclose('[', ']', layout, writeMembers); }

    /// One of the format's own keys: a constant that needs no escapes.
    JsonWriter& Key(std::string_view key);
    /// A key that comes from the document.
    JsonWriter& AnyKey(const WideString& key);
    JsonWriter& AnyKey(const std::string& utf8Key);

    void String(const WideString& text);
    /// A string that needs no escapes.
    void Word(std::string_view word);
    /// The shortest digits that read back as the same number.
    void Number(double number);
    void Integer(int64_t number);
    /// A value that is JSON already.
    void Literal(std::string_view json);

    /// Writes members of the innermost object or list with `writeMembers`, and returns what they came to.
    Fragment Record(const auto& writeMembers) {
        Fragment fragment = Standing();
        const size_t start = line_.size();
        const int64_t before = levels_.back().count;
        ++recordings_;
        writeMembers();
        --recordings_;
        fragment.text.assign(line_, start);
        fragment.members = levels_.back().count - before;
        return fragment;
    }
    /// Writes the members again, unless the writer stands where they would read otherwise.
    bool Repeat(const Fragment& fragment);

    /// The first failure is what Close returns; the file then stays as it was. It is placed at the value that is to be
    /// written next, by the path that reading the file names it by: "spreads[0].items[3]".
    void Fail(const Error& error);
    void Fail(const std::string& what) { Fail(Error{what}); }
    Status Close();

private:
    /// How a value is reached from the object or list that holds it, told only when a failure needs its path.
    struct Step {
        /// One of the format's own keys, which live as long as the program.
        std::string_view key;
        /// A key from the document, kept with the step.
        std::string anyKey;
        /// In a list.
        int64_t index = -1;
    };
    struct Level {
        Layout layout;
        bool isList = false;
        int64_t count = 0;
        Step step;
    };

    void Enclose(char opening, char closing, Layout layout, const auto& writeMembers) {
        Begin(opening, layout);
        writeMembers();
        End(closing);
    }
    /// Writes a string's escaped text between quotation marks.
    void Quote(const auto& text) {
        Separate();
        AppendJsonString(line_, text);
    }
    JsonWriter& EndKey();
    /// Where the next member goes, as a fragment records it; the writer must stand within an object or list.
    Fragment Standing() const;
    void Begin(char bracket, Layout layout);
    void End(char bracket);
    /// Writes what separates a key, or a value without one, from what came before.
    void Separate();
    void NewLine();
    /// Hands the lines that are whole to the file.
    void Flush();
    /// The step to the value that is to be written next.
    Step NextStep() const;
    std::string PathToNext() const;

    IDFile file_;
    FileStream stream_;
    NumberTexts numberTexts_;
    /// The lines not yet handed to the file, and the start of the next.
    std::string line_;
    size_t bytesWritten_ = 0;
    std::vector<Level> levels_;
    /// While a fragment is recorded, its start stays in `line_`.
    int32_t recordings_ = 0;
    bool afterKey_ = false;
    /// The last key, for the path of what follows it: one of the format's own, or else the one from the document.
    std::string_view key_;
    std::string anyKey_;
    Status status_;
};

}  // namespace host::file
