#include "host/render/pdf/PdfResources.h"

#include <algorithm>

namespace host {
namespace {

/// How far back an item is looked for: a template of this many pages still shares what all its copies show.
constexpr int32_t kRecentPages = 16;
/// Smaller items cost less inline than as a form of their own.
constexpr size_t kSmallestForm = 64;

/// The categories of a resource dictionary, in the order in which it lists them.
constexpr std::string_view kCategories[] = {"/ColorSpace", "/Font", "/XObject"};

void AppendProcessSpace(PdfText& text, ColorSpace space) {
    if (space == ColorSpace::kLab) {
        text << "[/Lab << /WhitePoint [0.9642 1 0.8249] /Range [-128 127 -128 127] >> ]";
    } else {
        text << (space == ColorSpace::kCMYK ? "/DeviceCMYK" : "/DeviceRGB");
    }
}

/// A device without the ink shows its tints on the straight way from paper to its colour.
PdfText Separation(const Ink& ink) {
    PdfText space;
    space << "[/Separation" << PdfName{ink.spotName.GetUTF8String()};
    AppendProcessSpace(space, ink.color.space);
    space << "<< /FunctionType 2 /Domain [0 1] /N 1 /C0 [" << ink.color.Tinted(0) << "] /C1 [" << ink.color << "] >> ]";
    return space;
}

/// Keeps `used` in ascending order, each index once: the few resources of a page take no allocation of their own.
void Note(std::vector<size_t>& used, size_t index) {
    const auto at = std::ranges::lower_bound(used, index);
    if (at == used.end() || *at != index) used.insert(at, index);
}

}  // namespace

PdfResources::Named<PdfFont> PdfResources::UseFont(const std::shared_ptr<const Font>& font) {
    Entry& entry = Use(font.get(), [&] {
        return Entry{"/Font", {}, writer_.Reserve(PdfWriter::Kind::kObject), PdfFont(font)};
    });
    return {entry.name, std::get<PdfFont>(entry.pending)};
}

PdfResources::Named<PdfPicture> PdfResources::UsePicture(const std::shared_ptr<const Picture>& picture) {
    Entry& entry = Use(picture.get(), [&] {
        return Entry{"/XObject", {}, writer_.Reserve(PdfWriter::Kind::kStream), PdfPicture(picture, quality_)};
    });
    return {entry.name, std::get<PdfPicture>(entry.pending)};
}

const std::string& PdfResources::UseColorSpace(const Ink& ink) {
    const auto make = [&] {
        PdfText space;
        if (ink.spotName.empty()) {
            AppendProcessSpace(space, ColorSpace::kLab);
        } else {
            space = Separation(ink);
        }
        return Entry{"/ColorSpace", {}, writer_.Add(space.Bytes())};
    };
    return Use(ink.spotName, make).name;
}

PdfResources::Entry& PdfResources::Use(const Key& key, const std::function<Entry()>& make) {
    const auto [found, isNew] = indexes_.try_emplace(key, entries_.size());
    if (isNew) entries_.emplace_back(make()).name = "/R" + std::to_string(found->second);
    Note(onPage_, found->second);
    Note(inItem_, found->second);
    return entries_[found->second];
}

void PdfResources::BeginItem() {
    inItem_.clear();
}

const std::string* PdfResources::ReuseLook(std::string_view look, const PMMatrix& toPage, const PMRect& media) {
    if (formsByLook_.empty() || !toPage.IsInvertible()) return nullptr;
    // Items are looked up many times a page, so the key is put together where it was last time.
    lookKey_.assign(PlaceOf(toPage, media).key).append(look);
    const auto found = formsByLook_.find(lookKey_);
    if (found == formsByLook_.end()) return nullptr;
    for (const size_t used : found->second.used) Note(onPage_, used);
    Note(onPage_, found->second.form);
    return &entries_[found->second.form].name;
}

const std::string* PdfResources::Reuse(std::string_view content, std::string_view look, const PMMatrix& toPage,
                                       const PMRect& media) {
    if (content.size() < kSmallestForm || !toPage.IsInvertible()) return nullptr;
    const Place& place = PlaceOf(toPage, media);
    // The key's room is kept unless the key is new, and then it moves into the table.
    itemKey_.assign(place.key).append(content);
    const auto [item, isNew] = items_.try_emplace(std::move(itemKey_), Seen{pageCount_});
    Seen& seen = item->second;
    if (seen.form) {
        Note(onPage_, *seen.form);
        return &entries_[*seen.form].name;
    }
    if (isNew || seen.lastPage == pageCount_) return nullptr;

    PdfText form;
    form << "/Type /XObject /Subtype /Form /BBox" << place.bounds << "/Resources" << DictionaryOf(inItem_)
         << "/Filter /FlateDecode";
    const size_t index = entries_.size();
    entries_.push_back({"/XObject", "/R" + std::to_string(index), writer_.AddStream(form.Bytes(), Deflate(content))});
    Note(onPage_, index);
    seen.form = index;
    // A form keeps the look of the item that it was made from, which its copies share. The look of each later item
    // that paints as the form is not kept: filled anew, as a record's values are, it has a revision of its own that no
    // other item will show, and so many looks would cost the job memory for each record.
    if (!look.empty()) formsByLook_.try_emplace(place.key + std::string(look), Look{index, inItem_});
    return &entries_[index].name;
}

/// The form of an item has the page's sheet for its bounds.
const PdfResources::Place& PdfResources::PlaceOf(const PMMatrix& toPage, const PMRect& media) {
    if (place_ && place_->toPage == toPage && place_->media == media) return *place_;
    const PMRect box = toPage.Inverse().ApplyToBox(media);
    PdfText bounds;
    bounds << "[" << box.left << box.top << box.right << box.bottom << "]";
    PdfText key;
    key << toPage << bounds.Bytes();
    return place_.emplace(Place{toPage, media, bounds.Bytes(), key.Bytes()});
}

PdfReference PdfResources::FinishPage() {
    ++pageCount_;
    if (pageCount_ % kRecentPages == 0) ForgetOldItems();
    const PdfReference dictionary = DictionaryOf(onPage_);
    onPage_.clear();
    return dictionary;
}

PdfReference PdfResources::DictionaryOf(const std::vector<size_t>& used) {
    const auto [found, isNew] = dictionaries_.try_emplace(used);
    if (!isNew) return found->second;

    PdfText dictionary;
    dictionary << "<<";
    for (const std::string_view category : kCategories) {
        const auto inCategory = [&](size_t index) { return entries_[index].category == category; };
        if (std::ranges::none_of(used, inCategory)) continue;
        dictionary << category << "<<";
        for (const size_t index : used) {
            if (inCategory(index)) dictionary << entries_[index].name << entries_[index].object;
        }
        dictionary << ">>";
    }
    return found->second = writer_.Add((dictionary << ">>").Bytes());
}

/// Every so often, so that the look-up stays as cheap as the pages are alike.
void PdfResources::ForgetOldItems() {
    std::erase_if(items_, [&](const auto& item) {
        return !item.second.form && item.second.lastPage < pageCount_ - kRecentPages;
    });
}

Status PdfResources::EmbedAll() {
    for (const Entry& entry : entries_) {
        Status embedded;
        if (const auto* font = std::get_if<PdfFont>(&entry.pending)) embedded = font->Embed(writer_, entry.object);
        if (const auto* picture = std::get_if<PdfPicture>(&entry.pending))
            embedded = picture->Embed(writer_, entry.object);
        if (!embedded) return embedded;
    }
    return {};
}

}  // namespace host
