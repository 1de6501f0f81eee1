#pragma once

#include "host/document/Graphic.h"
#include "host/document/Link.h"
#include "host/document/Table.h"
#include "support/DocumentBuilder.h"
#include "support/HostTest.h"

namespace support {

/// A document that uses every feature, in a session whose plug-in keeps a Note on documents, pages and frames.
///
/// Page 0 has a spread to itself, and a master. Pages 1 and 2 share one. A story flows from page 2 back to page 0.
class RichDocument : public HostTest {
protected:
    RichDocument();

    /// Everything that the objects say of themselves, found without the help of the document file.
    static std::string DescribeWithoutUIDs(const host::Spread& spread);
    static std::string Describe(const host::IDocument& document);

    DocumentBuilder builder_{{.size = {200, 100}, .margins = {1, 2, 3, 4}, .bleed = {0.1, 0.1, 0.1, 0.1}}};
    host::IDocument& document_ = builder_.Document();
    host::Story* thread_ = nullptr;

private:
    void AddShapes();
    void AddText();
    void AddGraphics();
    void AddMetadata();
};

}  // namespace support
