/*
 * Marks the clusters that may start a line by walking ICU's line boundaries and the paragraph's
 * clusters side by side. Both only rise, so one pass is enough. The shared iterator gets new text
 * on each call.
 */
#include <unicode/ubrk.h>

#include "host/text/composer/Paragraph.h"

namespace host {
namespace {

/// Opening one costs as much as composing hundreds of lines.
UBreakIterator* SharedIterator() {
    static const icu::LocalUBreakIteratorPointer iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        return icu::LocalUBreakIteratorPointer(ubrk_open(UBRK_LINE, "", nullptr, 0, &status));
    }();
    Assert(iterator.isValid());
    return iterator.getAlias();
}

}  // namespace

void FindBreaks(Paragraph& paragraph) {
    UBreakIterator* iterator = SharedIterator();
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(iterator, paragraph.text.data() + paragraph.start, paragraph.end - paragraph.start, &status);
    Assert(U_SUCCESS(status));

    int32_t boundary = ubrk_first(iterator);
    for (Cluster& cluster : paragraph.clusters) {
        // Clusters count from the story's start, boundaries from the paragraph's: 46 in a
        // paragraph at 40 is 6.
        const int32_t offset = cluster.start - paragraph.start;
        while (boundary != UBRK_DONE && boundary < offset) boundary = ubrk_next(iterator);
        cluster.mayStartLine = boundary == offset;
    }
    paragraph.hasBreaks = true;
}

}  // namespace host
