#pragma once

// The files behind a document's pictures. A link that is already embedded has none, and is passed over. A failure is
// returned, with a warning that names the file, after the other links have had their turn.

#include <functional>

#include "api/Host.h"
#include "host/document/Document.h"

namespace corvane {

ErrorCode EmbedAllLinks(IDocument& document);

/// Copies the files to `folder` + name and links to the copies. The second file of a name becomes "photo_2.jpg".
ErrorCode CopyAndRelinkAllLinks(IDocument& document, const PMString& folder);
/// Copies the files that lie directly in the first folder to `targetFolder` + name. A missing folder holds none.
ErrorCode CopyFolderFiles(const PMString& sourceFolder, const PMString& targetFolder);

// Between these two, "photo.jpg" is "photo_proxy.jpg", so that an export shows only its preview. Neither overwrites.
// A note of what is away outlives a kill, and the next start-up brings it back.

/// Only the files that the document shows now: one that it may not read, or that is already gone, is left alone.
ErrorCode StashLinksAsProxy(IDocument& document);
/// Brings back what was stashed, whichever document it was.
ErrorCode RestoreLinksFromProxy();
/// Makes the host look at the files again.
ErrorCode UpldateAllResourceState(IDocument& document);
/// The three around an export, whose result it returns. The files come back however that ends. Listeners hear no
/// warnings meanwhile, since the links are missing on purpose.
ErrorCode WithLinksAsProxies(IDocument& document, const std::function<ErrorCode()>& exportStep);

}  // namespace corvane
