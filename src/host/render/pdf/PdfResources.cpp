#include "host/render/pdf/PdfResources.h"

namespace host {
namespace {

PdfObject ProcessSpace(ColorSpace space) {
    if (space == ColorSpace::kLab) {
        return PdfObject::parse("[/Lab << /WhitePoint [0.9642 1 0.8249] /Range [-128 127 -128 127] >>]");
    }
    return PdfObject::newName(space == ColorSpace::kCMYK ? "/DeviceCMYK" : "/DeviceRGB");
}

/// A device without the ink shows its tints on the straight way from paper to its colour.
PdfObject Separation(const Ink& ink) {
    PdfText tints;
    tints << "<< /FunctionType 2 /Domain [0 1] /N 1 /C0 [" << ink.color.Tinted(0) << "] /C1 [" << ink.color << "] >>";
    return PdfObject::newArray(std::vector{PdfObject::newName("/Separation"),
                                           PdfObject::newName("/" + ink.spotName.GetUTF8String()),
                                           ProcessSpace(ink.color.space), ParseObject(tints)});
}

}  // namespace

PdfResources::Named<PdfFont> PdfResources::UseFont(const std::shared_ptr<const Font>& font) {
    Entry& entry = Use(font.get(), [&] {
        return Entry{"/Font", {}, pdf_.makeIndirectObject(PdfObject::newDictionary()), PdfFont(font)};
    });
    return {entry.name, std::get<PdfFont>(entry.pending)};
}

PdfResources::Named<PdfPicture> PdfResources::UsePicture(const std::shared_ptr<const Picture>& picture) {
    Entry& entry = Use(picture.get(), [&] {
        return Entry{"/XObject", {}, pdf_.newStream(), PdfPicture(picture, quality_)};
    });
    return {entry.name, std::get<PdfPicture>(entry.pending)};
}

const std::string& PdfResources::UseColorSpace(const Ink& ink) {
    const auto make = [&] {
        const PdfObject space = ink.spotName.empty() ? ProcessSpace(ColorSpace::kLab) : Separation(ink);
        return Entry{"/ColorSpace", {}, pdf_.makeIndirectObject(space)};
    };
    return Use(ink.spotName, make).name;
}

PdfResources::Entry& PdfResources::Use(const Key& key, const std::function<Entry()>& make) {
    const auto [found, isNew] = indexes_.try_emplace(key, entries_.size());
    if (isNew) entries_.emplace_back(make()).name = "/R" + std::to_string(found->second);
    onPage_.insert(found->second);
    return entries_[found->second];
}

PdfObject PdfResources::FinishPage() {
    const auto [found, isNew] = dictionaries_.try_emplace(std::exchange(onPage_, {}));
    PdfObject& dictionary = found->second;
    if (!isNew) return dictionary;

    dictionary = pdf_.makeIndirectObject(PdfObject::newDictionary());
    for (const size_t index : found->first) {
        const Entry& entry = entries_[index];
        if (!dictionary.hasKey(entry.category)) dictionary.replaceKey(entry.category, PdfObject::newDictionary());
        dictionary.getKey(entry.category).replaceKey(entry.name, entry.object);
    }
    return dictionary;
}

Status PdfResources::EmbedAll() {
    for (const Entry& entry : entries_) {
        Status embedded;
        if (const auto* font = std::get_if<PdfFont>(&entry.pending)) embedded = font->Embed(pdf_, entry.object);
        if (const auto* picture = std::get_if<PdfPicture>(&entry.pending))
            embedded = picture->Embed(pdf_, entry.object);
        if (!embedded) return embedded;
    }
    return {};
}

}  // namespace host
