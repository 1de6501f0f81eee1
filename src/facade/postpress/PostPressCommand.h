// Finishing requests as marks in a product document. Each kind has a layer of its own, which is locked afterwards.
#pragma once

#include "api/ProductParts.h"
#include "host/document/Document.h"

namespace corvane {

/// A request's marks are the tagged items on the pages whose label contains the request's name.
namespace CorvanePostPressCommand {

/// Draws the marks of the kind that the request's name holds, whether there are some already or not.
Status CreatePostPressLayer(IDocument& document, const PostPressMetaData& request);
bool HasPostPressItems(const IDocument& document, const PostPressMetaData& request);
/// Also deletes the empty layers whose names contain the name.
void RemovePostPressItems(IDocument& document, const PMString& name);

}  // namespace CorvanePostPressCommand

/// All or nothing: where one request cannot be drawn, the document stays as it was.
ErrorCode CreateMissingPostPressLayers(IDocument& document, const K2Vector<PostPressMetaData>& requests);
/// Appends the names of the requests that have no marks.
void FindMissingPostPress(const IDocument& document, const K2Vector<PostPressMetaData>& requests,
                          K2Vector<PMString>& missing);
ErrorCode SetPostPressMetaDataWithXMP(IDocument& document, K2Vector<PostPressMetaData> requests,
                                      const PMString& excluded);

}  // namespace corvane
