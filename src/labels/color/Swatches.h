#pragma once

#include "api/Host.h"
#include "host/document/Document.h"

namespace corvane {

// The name alone decides: a swatch that is already there keeps its values.

namespace CorvaneColorSwatchCommand {

/// Fails when the name is taken.
ErrorCode CreateColorSwatch(IDocument& document, const PMString& name, ColorType type, const Color& color);

}  // namespace CorvaneColorSwatchCommand

/// A process swatch.
UID FindOrCreateSwatch(IDocument& document, const PMString& name, const Color& color);
/// The same from CMYK in percent.
UID AddSwatch(IDocument& document, const PMString& name, double c, double m, double y, double k);

/// Null for no colour.
const Swatch* FindSwatchForColorUID(const IDocument& document, UID color);

}  // namespace corvane
