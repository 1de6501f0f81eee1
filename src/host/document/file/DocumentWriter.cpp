/*
 * Writes a document as JSON, walking from the document through spreads and items down to stories,
 * tables and graphics. What a later section needs is gathered on the way: layers fill the map of
 * names that items use, graphics collect their links, and links number their pictures, so the
 * sections must keep their order. The objects within the document pass through WriteObject, which
 * checks their soundness and adds uid and stored data. Looks shared by several items or stories go
 * through Repeats, and fields equal to their defaults are left out. Write's result is the status
 * of closing the output.
 */
#include "host/core/StoredDataJson.h"
#include "host/document/Link.h"
#include "host/document/Story.h"
#include "host/document/file/Base64.h"
#include "host/document/file/DocumentFile.h"
#include "host/document/file/Fields.h"
#include "host/document/file/Repeats.h"
#include "host/document/file/Soundness.h"

namespace host::file {
namespace {

// The second half of a UTF-16 pair lies in DC00 to DFFF: 0xDE00 masked gives 0xDC00, while the
// first half 0xD83D gives 0xD800.
bool IsLowSurrogate(char16_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

/// Where the styles next change after `start`, but not within a character, whose halves UTF-8 cannot hold.
int32_t EndOfRun(const Story& story, int32_t start) {
    const auto endIn = [&](const auto& runs) { return runs.List()[runs.IndexAt(start)].end; };
    const int32_t end = std::min(endIn(story.CharacterRuns()), endIn(story.ParagraphRuns()));
    // If the styles change at 3 and unit 3 is a low surrogate, the run ends at 4, so the whole
    // character takes the style of its first half. The length is tested first, as there is no unit
    // at the end of the text.
    return end < story.Length() && IsLowSurrogate(story.Text()[end]) ? end + 1 : end;
}

// The document holds still while it is written, so what copies share with their original, their tags and
// adornments and the styles of their text, is told apart by where it lives.

/// What an item's own fields are written from: all but its uid and what it holds.
struct ItemLook {
    ClassID kind{};
    FrameShape shape = FrameShape::kRectangle;
    PMRect bounds;
    PMMatrix transform;
    FrameStyle style;
    TextFrameOptions textOptions;
    UID layer = kInvalidUID;
    bool isLocked = false;
    const std::vector<ClassID>* adornments = nullptr;
    /// Of the vector that holds them, which tells their number too.
    const Tag* tags = nullptr;

    // Adornments and tags compare by address, not content. Two items with equal tags in separate
    // vectors count as different looks, and each is written out in full.
    bool operator==(const ItemLook&) const = default;
    // Uses only members that == compares too, so equal looks get equal hashes; differences in the
    // other members are left to ==.
    size_t Hash() const { return HashOf(bounds.left, bounds.top, transform.e, tags); }
};

// Members that do not apply to the item's kind keep their defaults, so they cannot make two looks
// differ.
ItemLook LookOf(const PageItem& item) {
    ItemLook look{.kind = item.GetClass(),
                  .transform = item.Transform(),
                  .layer = item.GetLayer().GetUID(),
                  .isLocked = item.IsLocked(),
                  .adornments = &item.Adornments(),
                  .tags = item.Tags().data()};
    if (look.kind == kFrameBoss) {
        const auto& frame = static_cast<const Frame&>(item);
        look.shape = frame.Shape();
        look.style = frame.Style();
        look.textOptions = frame.TextOptions();
    }
    // A group's bounds are those of its children, which it does not write.
    if (look.kind != kGroupBoss) look.bounds = item.Bounds();
    return look;
}

/// What a story writes before its thread and content.
struct StoryLook {
    const CharacterStyle* characters = nullptr;
    const ParagraphStyle* paragraphs = nullptr;

    bool operator==(const StoryLook&) const = default;
    size_t Hash() const { return HashOf(characters, paragraphs); }
};

class DocumentWriter {
public:
    DocumentWriter(const IDocument& document, const IDFile& file)
        : document_(document), paths_{file.Parent()}, out_(file), soundness_(document) {}

    Status Write() {
        if (const Status layers = CheckLayerCount(Count(document_.Layers())); !layers) {
            out_.Fail(layers.GetError().At("layers"));
        }
        out_.Object(Layout::kLines, [&] {
            out_.Key("version").Integer(kVersion);
            WriteFields(out_, kPageSetupFields, document_.Setup());
            WriteData(document_);
            if (!document_.Metadata().Namespaces().empty()) Metadata::Write(out_.Key("xmp"), document_.Metadata());
            WriteAll("layers", document_.Layers(), &DocumentWriter::WriteLayer);
            WriteAll("swatches", OwnSwatches(), &DocumentWriter::WriteSwatch);
            WriteAll("masters", document_.MasterSpreads(), &DocumentWriter::WriteSpread);
            WriteAll("spreads", document_.Spreads(), &DocumentWriter::WriteSpread);
            // Must follow the spreads, whose graphics fill links_. The set holds a link used by
            // several graphics once, and in a sorted order.
            WriteAll("links", {links_.begin(), links_.end()}, &DocumentWriter::WriteLink);
            // WriteLink hands out the picture numbers, so the pictures can only come after the
            // links.
            WritePictures();
        });
        return out_.Close();
    }

private:
    template <class Kind>
    void WriteAll(std::string_view key, const UIDList& objects, void (DocumentWriter::*write)(const Kind&)) {
        if (objects.empty()) return;
        out_.Key(key).List(Layout::kLines, [&] {
            for (const UIDRef& object : objects) (this->*write)(object.Get<Kind>());
        });
    }

    /// Frames the object's own fields with what every object has.
    void WriteObject(const DatabaseObject& object, Layout layout, const auto& writeFields) {
        if (const Status sound = soundness_.Check(object); !sound) out_.Fail(sound.GetError());
        out_.Object(layout, [&] {
            ObjectUID::Write(out_.Key("uid"), object.GetUID());
            writeFields();
            WriteData(object);
        });
    }

    void WriteData(const DatabaseObject& object) {
        if (const auto data = object.GetStoredData(); !data.empty()) out_.Key("data").Literal(StoredDataText(data));
    }

    /// Page copies repeat the data of their template's few items, and comparing data costs far less than writing it.
    const std::string& StoredDataText(const std::vector<StoredData>& data) {
        constexpr size_t kKnownTexts = 32;
        const auto known = std::ranges::find(storedDataTexts_, data, &FormattedData::data);
        if (known != storedDataTexts_.end()) return known->text;
        if (storedDataTexts_.size() == kKnownTexts) storedDataTexts_.erase(storedDataTexts_.begin());
        return storedDataTexts_.emplace_back(FormattedData{data, FormatStoredData(data)}).text;
    }

    void WriteTags(const TaggedObject& object) {
        if (object.Tags().empty()) return;
        out_.Key("tags").Object(Layout::kLines, [&] {
            for (const Tag& tag : object.Tags()) out_.AnyKey(tag.key).String(tag.value);
        });
    }

    void WriteLayer(const Layer& layer) {
        layersByName_.emplace(layer.Options().name, &layer);
        WriteObject(layer, Layout::kOneLine, [&] { WriteFields(out_, kLayerFields, layer.Options()); });
    }

    UIDList OwnSwatches() const {
        UIDList swatches = document_.Swatches();
        std::erase_if(swatches, [](const UIDRef& swatch) { return swatch.GetUID() <= IDocument::kLastReservedUID; });
        return swatches;
    }

    void WriteSwatch(const Swatch& swatch) {
        WriteObject(swatch, Layout::kOneLine, [&] {
            out_.Key("name").String(swatch.Name());
            if (swatch.Type() != ColorType::kProcess) kColorType.Write(out_.Key("type"), swatch.Type());
            const Color& color = swatch.GetColor();
            // Relies on the color's space having a row in kColorKeys. For RGB the row says 3, so
            // just the first 3 components are written.
            const ColorKey& form = *std::ranges::find(kColorKeys, color.space, &ColorKey::space);
            kColorComponents.Write(out_.Key(form.key), std::span(color.components).first(form.componentCount));
        });
    }

    void WriteSpread(const Spread& spread) {
        WriteObject(spread, Layout::kLines, [&] {
            WriteFields(out_, kMasterNameFields, spread.Name());
            WriteAll("pages", spread.Pages(), &DocumentWriter::WritePage);
            WriteAll("items", spread.Items(), &DocumentWriter::WriteItem);
        });
    }

    void WritePage(const Page& page) {
        WriteObject(page, page.Tags().empty() ? Layout::kOneLine : Layout::kLines, [&] {
            if (const Page* master = page.Master()) ObjectUID::Write(out_.Key("master"), master->GetUID());
            WriteTags(page);
        });
    }

    // Frames and graphics write their own content besides the look. Whatever is left must be a
    // group, or the cast throws, and its children come back here one level deeper.
    void WriteItem(const PageItem& item) {
        WriteObject(item, Layout::kLines, [&] {
            if (item.GetClass() == kFrameBoss) return WriteFrame(static_cast<const Frame&>(item));
            if (item.GetClass() == kGraphicBoss) return WriteGraphic(static_cast<const Graphic&>(item));
            WriteLook(item);
            WriteAll("items", dynamic_cast<const Group&>(item).Children(), &DocumentWriter::WriteItem);
        });
    }

    /// Copies of an item mostly look as their original, so each look is written out once.
    void WriteLook(const PageItem& item) {
        // Whatever the callback writes has to be part of ItemLook. A field written here but
        // missing there would make two different items count as one look, and the second would
        // lose its own value.
        itemLooks_.Write(out_, LookOf(item), [&] {
            if (item.GetClass() == kFrameBoss) {
                WriteFrameLook(static_cast<const Frame&>(item));
            } else if (item.GetClass() == kGraphicBoss) {
                kBounds.Write(out_.Key("bounds"), item.Bounds());
            } else {
                out_.Key("type").Word(kGroupType);
            }
            WriteItemFields(item);
        });
    }

    void WriteItemFields(const PageItem& item) {
        // Items on the first layer need no key, as FindLayer falls back to it.
        if (item.GetLayer() != UIDRef::gNull && item.GetLayer() != document_.Layers().front()) {
            const auto& layer = item.GetLayer().Get<Layer>();
            out_.Key("layer");
            // With two layers named "Text", items on the first say "Text" and items on the second
            // give its uid, since the name would lead the reader to the first. at() finds the name
            // because the layers were written before the items.
            if (layersByName_.at(layer.Options().name) == &layer) {
                out_.String(layer.Options().name);
            } else {
                ObjectUID::Write(out_, layer.GetUID());
            }
        }
        if (item.Transform() != PMMatrix()) kTransform.Write(out_.Key("transform"), item.Transform());
        if (item.IsLocked()) Flag::Write(out_.Key("locked"), true);
        if (!item.Adornments().empty()) ClassList::Write(out_.Key("adornments"), item.Adornments());
        WriteTags(item);
    }

    void WriteFrameLook(const Frame& frame) {
        if (frame.Shape() != FrameShape::kRectangle) kFrameType.Write(out_.Key("type"), frame.Shape());
        kBounds.Write(out_.Key("bounds"), frame.Bounds());
        WriteFields(out_, FrameStyleFields(document_), frame.Style());
        WriteFields(out_, kTextFrameFields, frame.TextOptions());
    }

    void WriteFrame(const Frame& frame) {
        WriteLook(frame);

        // For a story threaded through frames A, B and C, only A carries the text, together with
        // the uids of B and C. The other two just have the story checked.
        if (const Story* story = frame.GetStory(); story && story->Frames().front() == frame.GetUIDRef()) {
            out_.Key("text");
            WriteStory(*story);
        } else if (story) {
            // Its text is written with the first frame, which had better be somewhere.
            if (const Status sound = soundness_.Check(*story); !sound) out_.Fail(sound.GetError());
        } else if (const Graphic* graphic = frame.GetGraphic()) {
            out_.Key("graphic");
            WriteItem(*graphic);
        } else if (frame.Role() == FrameRole::kGraphic) {
            // The empty object marks a graphic frame that holds no graphic, which the file would
            // otherwise not tell from a frame without content.
            out_.Key("graphic").Literal("{}");
        }
        if (const Story* story = frame.GetPathStory()) {
            out_.Key("pathText");
            WriteStory(*story);
        }
    }

    void WriteGraphic(const Graphic& graphic) {
        if (const QRCode* code = graphic.GetQRCode()) {
            out_.Key("qr").String(code->text);
            if (code->kind != QRCodeKind::kPlainText) kQRCodeKind.Write(out_.Key("qrKind"), code->kind);
        } else {
            links_.insert(graphic.GetLink());
            ObjectUID::Write(out_.Key("link"), graphic.GetLink().GetUID());
        }
        WriteLook(graphic);
    }

    /// The story has the styles of its first character, and each run says how it differs from those.
    void WriteStory(const Story& story) {
        // "Hello" in a single style gives EndOfRun 5 and a length of 5, so the content is a plain
        // string. A style change at 2 gives 2, and the content becomes a list of runs.
        const bool isPlain = story.Anchors().empty() && EndOfRun(story, 0) == story.Length();
        WriteObject(story, isPlain ? Layout::kOneLine : Layout::kLines, [&] {
            // Taken for an empty story too, so both run lists need an entry at 0 even then.
            const CharacterStyle& characters = story.CharacterRuns().At(0);
            const ParagraphStyle& paragraphs = story.ParagraphRuns().At(0);
            storyLooks_.Write(out_, {&characters, &paragraphs}, [&] {
                WriteFields(out_, CharacterFields(document_), characters, defaultStyle_);
                WriteFields(out_, kParagraphFields, paragraphs);
            });
            WriteThread(story.Frames());
            if (!isPlain) {
                out_.Key("content").List(Layout::kLines, [&] { WriteRuns(story); });
            } else if (story.Length() > 0) {
                out_.Key("content").String(story.Text());
            }
        });
    }

    // The first frame is left out because the story is written inside it: frames 11, 12 and 13
    // give [12, 13].
    void WriteThread(std::span<const UIDRef> frames) {
        if (frames.size() < 2) return;
        out_.Key("thread").List(Layout::kOneLine, [&] {
            for (const UIDRef& frame : frames.subspan(1)) ObjectUID::Write(out_, frame.GetUID());
        });
    }

    // Splits the text at anchors and style changes. With length 6, an anchor at 2 and a new style
    // at 4, it writes text 0 to 2, the anchor, text 3 to 4 and text 4 to 6. An anchor takes up one
    // unit of the text, and the anchors must be sorted by position, since the iterator only moves
    // forward.
    void WriteRuns(const Story& story) {
        auto anchor = story.Anchors().begin();
        for (int32_t start = 0; start < story.Length();) {
            const int32_t nextAnchor = anchor == story.Anchors().end() ? story.Length() : anchor->position;
            if (start == nextAnchor) {
                WriteAnchor(story, *anchor++);
                ++start;
            } else {
                const int32_t end = std::min(EndOfRun(story, start), nextAnchor);
                WriteTextRun(story, start, end);
                start = end;
            }
        }
    }

    void WriteTextRun(const Story& story, int32_t start, int32_t end) {
        const WideString text = story.Text().Substring(start, end - start);
        const auto isAsAtFirst = [&](const auto& runs) { return runs.At(start) == runs.At(0); };
        if (isAsAtFirst(story.CharacterRuns()) && isAsAtFirst(story.ParagraphRuns())) return out_.String(text);
        out_.Object(Layout::kOneLine, [&] {
            WriteRunStyles(story, start);
            out_.Key("text").String(text);
        });
    }

    void WriteAnchor(const Story& story, const Anchor& anchor) {
        out_.Object(Layout::kLines, [&] {
            WriteRunStyles(story, anchor.position);
            const auto* table = anchor.object.Find<Table>();
            out_.Key(table ? "table" : "item");
            table ? WriteTable(*table) : WriteItem(anchor.object.Get<PageItem>());
        });
    }

    // Differences are against position 0 and not the run before. With sizes 12, 14 and 12, only
    // the middle run states a size.
    void WriteRunStyles(const Story& story, int32_t position) {
        WriteFields(out_, CharacterFields(document_), story.CharacterRuns().At(position), story.CharacterRuns().At(0));
        WriteFields(out_, kParagraphFields, story.ParagraphRuns().At(position), story.ParagraphRuns().At(0));
    }

    void WriteTable(const Table& table) {
        WriteObject(table, Layout::kLines, [&] {
            WriteFields(out_, TableFields(document_), table.Format());
            WriteAll("cells", table.Cells(), &DocumentWriter::WriteStory);
        });
    }

    // An embedded link refers to the picture it shows, and another to its preview, if it has one.
    // A link that is not embedded and shows nothing adds just its path.
    void WriteLink(const Link& link) {
        WriteObject(link, Layout::kOneLine, [&] {
            paths_.Write(out_.Key("path"), link.File());
            if (link.State() == LinkState::kEmbedded) return out_.Key("embedded").Integer(NumberOf(link.Shown()));
            if (!link.Shown()) return;

            // Links that show the same Picture object share one entry, so Preview() runs once for
            // them. A null preview is remembered as well and writes no key.
            const auto [preview, isNew] = previews_.try_emplace(link.Shown().get());
            if (isNew) preview->second = link.Preview();
            if (preview->second) out_.Key("preview").Integer(NumberOf(preview->second));
        });
    }

    // Numbers count from 0 in the order of first use and match the positions in "pictures".
    // Pictures with equal bytes share a number, whichever object holds them.
    int32_t NumberOf(const std::shared_ptr<const Picture>& picture) {
        const auto [entry, isNew] = pictureNumbers_.try_emplace(picture->Bytes(), Count(pictures_));
        // The map's keys are views of the picture's bytes, so pictures_ must hold the picture for
        // as long as the map is used.
        if (isNew) pictures_.push_back(picture);
        return entry->second;
    }

    void WritePictures() {
        if (pictures_.empty()) return;
        out_.Key("pictures").List(Layout::kLines, [&] {
            for (const auto& picture : pictures_) out_.Word(ToBase64(picture->Bytes()));
        });
    }

    const IDocument& document_;
    const FilePath paths_;
    const CharacterStyle defaultStyle_;
    JsonWriter out_;
    Soundness soundness_;

    /// A name means the first layer that has it.
    std::map<PMString, const Layer*> layersByName_;
    std::set<UIDRef> links_;
    std::map<const Picture*, std::shared_ptr<const Picture>> previews_;
    std::vector<std::shared_ptr<const Picture>> pictures_;
    std::unordered_map<std::string_view, int32_t> pictureNumbers_;

    struct FormattedData {
        std::vector<StoredData> data;
        std::string text;
    };
    /// The last of the texts written, each once.
    std::vector<FormattedData> storedDataTexts_;
    Repeats<ItemLook> itemLooks_;
    Repeats<StoryLook> storyLooks_;
};

}  // namespace
}  // namespace host::file

namespace host {

Status WriteDocumentFile(const IDocument& document, const IDFile& file) {
    return file::DocumentWriter(document, file).Write();
}

}  // namespace host
