/*
 * Tests a character by its bidirectional class in ICU; the right-to-left mark U+200F has such a
 * class, but is ignorable and yields false.
 */
#include "host/text/Characters.h"

#include <unicode/uchar.h>

namespace host {

bool IsWrittenRightToLeft(UTF32TextChar character) {
    const auto direction = static_cast<UCharDirection>(u_charDirection(static_cast<UChar32>(character)));
    return (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC) &&
           !u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

}  // namespace host
