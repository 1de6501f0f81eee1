#pragma once

#include <cstdint>
#include <string>

namespace host {

/// A PDF names the glyphs of a CID-keyed CFF font by CID, and those of any other font by glyph ID. This gives a
/// CID-keyed table, as the subsetter writes it, a charset in which the two are the same. False if it is damaged.
bool UseGlyphIDsAsCIDs(std::string& table, uint32_t glyphCount);

}  // namespace host
