#pragma once

#include <deque>
#include <map>
#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

#include "host/render/GraphicsPort.h"
#include "host/render/pdf/PdfFont.h"
#include "host/render/pdf/PdfPicture.h"
#include "host/render/pdf/PdfWriter.h"

namespace host {

/// The fonts, pictures and colour spaces that the pages of one PDF share. It keeps fonts and pictures alive, so that
/// the document may drop them between pages and no newcomer can be taken for one of them by its address.
class PdfResources {
public:
    PdfResources(PdfWriter& writer, const PdfQuality& quality) : writer_(writer), quality_(quality) {}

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

    /// What is used from here on also counts for the item that begins, as well as for the page.
    void BeginItem();
    /// The name of a form that shows the item, which ends with `content`, if the same content appeared in the same
    /// place on one of the last pages: then the file holds it once, however many pages show it. Else null.
    /// `toPage` maps the item's coordinates to those of the page, and `media` is the page's sheet. A `look` that is not
    /// empty holds all that the content was painted from; that of the item a form is made from finds the form through
    /// ReuseLook from then on.
    const std::string* Reuse(std::string_view content, std::string_view look, const PMMatrix& toPage,
                             const PMRect& media);
    /// The name of the form of an item that Reuse shared under that look in that place, or null. Then the item need
    /// not be painted.
    const std::string* ReuseLook(std::string_view look, const PMMatrix& toPage, const PMRect& media);

    /// The resource dictionary of the current page, after which the next one begins. Pages that use the same share it.
    PdfReference FinishPage();

    /// Once all pages are painted, when it is known which glyphs and how many pixels they need.
    Status EmbedAll();

private:
    struct Entry {
        const char* category;
        std::string name;
        PdfReference object;
        std::variant<std::monostate, PdfFont, PdfPicture> pending;
    };
    /// The address of a font or picture, or a spot ink's name; the empty name is Lab.
    using Key = std::variant<const void*, PMString>;

    /// `make` is called for a key that is new. It need not name the entry.
    Entry& Use(const Key& key, const std::function<Entry()>& make);
    /// `used` is in ascending order.
    PdfReference DictionaryOf(const std::vector<size_t>& used);
    void ForgetOldItems();

    PdfWriter& writer_;
    PdfQuality quality_;
    std::deque<Entry> entries_;
    std::map<Key, size_t> indexes_;
    /// The indexes of entries, in ascending order.
    std::vector<size_t> onPage_;
    std::vector<size_t> inItem_;
    std::map<std::vector<size_t>, PdfReference> dictionaries_;
    /// How the items of the current page are placed, in the words of the file, so that a key begins with it.
    struct Place {
        PMMatrix toPage;
        PMRect media;
        std::string bounds;
        std::string key;
    };

    const Place& PlaceOf(const PMMatrix& toPage, const PMRect& media);

    std::optional<Place> place_;
    /// An item of a recent page, with the last page that showed it, or one that is shown by a form.
    struct Seen {
        int32_t lastPage;
        std::optional<size_t> form;
    };
    /// By their place and content.
    std::unordered_map<std::string, Seen> items_;
    std::string itemKey_;
    /// A form that an item of a known look was painted as, and what the painting used, which the page that shows the
    /// form lists as well, as it would after painting the item.
    struct Look {
        size_t form;
        std::vector<size_t> used;
    };
    /// By their place and look.
    std::unordered_map<std::string, Look> formsByLook_;
    std::string lookKey_;
    int32_t pageCount_ = 0;
};

}  // namespace host
