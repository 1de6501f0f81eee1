#pragma once

#include <deque>
#include <set>
#include <variant>

#include "host/render/GraphicsPort.h"
#include "host/render/pdf/PdfFont.h"
#include "host/render/pdf/PdfPicture.h"

namespace host {

/// The fonts, pictures and colour spaces that the pages of one PDF share. It keeps fonts and pictures alive, so that
/// the document may drop them between pages and no newcomer can be taken for one of them by its address.
class PdfResources {
public:
    PdfResources(QPDF& pdf, const PdfQuality& quality) : pdf_(pdf), quality_(quality) {}

    /// `name` is what page content calls it.
    template <class Kind>
    struct Named {
        const std::string& name;
        Kind& resource;
    };

    // Each also notes that the current page uses it.
    Named<PdfFont> UseFont(const std::shared_ptr<const Font>& font);
    Named<PdfPicture> UsePicture(const std::shared_ptr<const Picture>& picture);
    /// For a spot ink or a Lab colour; the other spaces need no name.
    const std::string& UseColorSpace(const Ink& ink);

    /// The resource dictionary of the current page, after which the next one begins. Pages that use the same share it.
    PdfObject FinishPage();

    /// Once all pages are painted, when it is known which glyphs and how many pixels they need.
    Status EmbedAll();

private:
    struct Entry {
        const char* category;
        std::string name;
        PdfObject object;
        std::variant<std::monostate, PdfFont, PdfPicture> pending;
    };
    /// The address of a font or picture, or a spot ink's name; the empty name is Lab.
    using Key = std::variant<const void*, PMString>;

    /// `make` is called for a key that is new. It need not name the entry.
    Entry& Use(const Key& key, const std::function<Entry()>& make);

    QPDF& pdf_;
    PdfQuality quality_;
    std::deque<Entry> entries_;
    std::map<Key, size_t> indexes_;
    std::set<size_t> onPage_;
    std::map<std::set<size_t>, PdfObject> dictionaries_;
};

}  // namespace host
