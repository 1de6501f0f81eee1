#pragma once

// What the targets share. A finding ends the program: a sanitizer's report, a failed Assert, or any other exception,
// even one that the plug-in would have caught at its entry.

#include <string_view>

#include "host/app/Session.h"

namespace fuzz {

/// Each target defines it. The session is running, with the plug-in and the example settings.
void Try(std::string_view input);

/// A folder that is empty when an input's turn starts.
host::IDFile Scratch();
/// Writes a file into that folder.
host::IDFile Put(const char* name, std::string_view bytes);
/// The same with a file of the source tree, under its own name.
host::IDFile PutSourceFile(const char* path);

/// For a step that no input may make fail.
void Require(const host::Status& status);

template <class T>
T Require(host::Result<T> result) {
    if (!result) Require(result.GetError());
    return std::move(*result);
}

inline host::Documents& Documents() {
    return host::GetExecutionContextSession().GetDocuments();
}

/// Exports the pages for print, the spreads for the web, and a small snapshot of the first spread. Each may be refused.
void Export(host::IDocument& document);

}  // namespace fuzz
