/*
 * Builds a document in a new database from the JSON text of a file. ReadDocumentFile has the text
 * parsed, ReadDocument checks the version and creates the document, and DocumentReader fills it,
 * section by section, from the layers down to the spreads. References that may point forward, such
 * as a page's master, are kept aside and resolved once all objects exist. A refusal ends the
 * reading, and the caller gets an error with the file's path instead of a database.
 */
#include "host/document/Footprint.h"
#include "host/document/file/DocumentFile.h"
#include "host/document/file/Fields.h"
#include "host/document/file/ItemReader.h"
#include "host/document/file/Soundness.h"
#include "host/document/pictures/PictureCache.h"

namespace host::file {
namespace {

// The first key of kColorKeys found in the record decides the space and the number of components:
// "rgb" with two numbers is refused, as its row asks for 3. Refuse does not return, which is why
// nothing follows the last one.
Color ReadColor(Record& record) {
    for (const ColorKey& form : kColorKeys) {
        const Json* value = record.Find(form.key);
        if (!value) continue;
        const std::vector<double> components = kColorComponents.Read(*value);
        if (components.size() != form.componentCount) {
            Refuse(*value, "must be a list of " + std::to_string(form.componentCount) + " numbers");
        }
        Color color{form.space};
        std::ranges::copy(components, color.components.begin());
        // kColorComponents has one range for all spaces, so the limits of this space are tested by
        // clamping a copy and looking for a change.
        if (color != color.Clamped()) Refuse(*value, "a component is out of range");
        return color;
    }
    Refuse(record.Node(), R"(a swatch needs "cmyk", "rgb" or "lab")");
}

class DocumentReader {
public:
    DocumentReader(IDocument& document, Record& root)
        : document_(document),
          root_(root),
          maker_(document, root.Node()),
          links_(maker_, root),
          items_(maker_, links_) {}

    // Layers come before the spreads because FindLayer looks among those already read. Masters and
    // threads wait until every spread is in, and the soundness check goes last so that it sees the
    // finished connections between objects.
    void Read() {
        ObjectMaker::ReadData(root_, document_);
        if (const Json* xmp = root_.Find("xmp")) document_.EditMetadata() = Metadata::Read(*xmp);
        ReadLayers();
        for (const Json& swatch : root_.List("swatches")) ReadSwatch(swatch);
        for (const Json& master : root_.List("masters")) document_.AppendMasterSpread(ReadSpread(master));
        for (const Json& spread : root_.List("spreads")) document_.AppendSpread(ReadSpread(spread));
        root_.Finish();
        if (document_.Spreads().empty()) Refuse(root_.Node(), "a document needs at least one of \"spreads\"");
        Require(CheckRoomFor(document_, {}), root_.Node());

        for (const auto& [page, master] : masters_) page->SetMaster(maker_.Find<Page>(*master, "page"));
        items_.ThreadFrames();
        maker_.CheckSoundness();
    }

private:
    struct AppliedMaster {
        Page* page;
        const Json* master;
    };

    void ReadLayers() {
        const std::span<const Json> layers = root_.List("layers");
        for (const Json& node : layers) {
            // Tested before the layer is made, so the error lands on the first one too many, while
            // the check is given the full count.
            if (Count(document_.Layers()) == limits::kMaxLayers) Require(CheckLayerCount(Count(layers)), node);
            Record record(node);
            document_.AppendLayer(maker_.Make<Layer>(record, ReadFields<LayerOptions>(record, kLayerFields)));
            record.Finish();
        }
        if (document_.Layers().empty()) document_.NewLayer({.name = "Layer 1"});
        for (const UIDRef& reference : document_.Layers()) {
            const auto& layer = reference.Get<Layer>();
            // emplace keeps an entry that is already there, so of two layers with one name the
            // earlier wins.
            layersByName_.emplace(layer.Options().name, &layer);
        }
    }

    // No "layer" key means the first layer, which exists even for a file without layers, as
    // ReadLayers adds one. A string is a name, anything else goes to the lookup by uid.
    const Layer& FindLayer(const Json* nameOrUID) const {
        if (!nameOrUID) return document_.Layers().front().Get<Layer>();
        if (!nameOrUID->is_string()) return maker_.Find<Layer>(*nameOrUID, "layer");
        const auto found = layersByName_.find(AsString(*nameOrUID));
        if (found == layersByName_.end()) Refuse(*nameOrUID, "there is no layer \"" + AsString(*nameOrUID) + '"');
        return *found->second;
    }

    void ReadSwatch(const Json& node) {
        Record record(node);
        const Json& name = record.Get("name");
        if (document_.FindSwatch(AsString(name))) Refuse(name, "there is already a swatch of that name");
        const Json* type = record.Find("type");
        document_.AppendSwatch(maker_.Make<Swatch>(
            record, AsString(name), type ? kColorType.Read(*type) : ColorType::kProcess, ReadColor(record)));
        record.Finish();
    }

    Spread& ReadSpread(const Json& node) {
        Record record(node);
        auto& spread = maker_.Make<Spread>(record);
        spread.SetName(ReadFields<MasterName>(record, kMasterNameFields));
        for (const Json& page : record.List("pages")) ReadPage(page, spread);
        if (spread.Pages().empty()) maker_.MakeImplied<Page>(node, spread);

        for (const Json& item : record.List("items")) {
            Record itemRecord(item);
            const Layer& layer = FindLayer(itemRecord.Find("layer"));
            spread.Append(items_.ReadItem(itemRecord), layer);
            itemRecord.Finish();
        }
        record.Finish();
        return spread;
    }

    void ReadPage(const Json& node, Spread& spread) {
        if (Count(spread.Pages()) == limits::kMaxPagesPerSpread) {
            Refuse(node, "a spread holds at most " + std::to_string(limits::kMaxPagesPerSpread) + " pages");
        }
        Record record(node);
        auto& page = maker_.Make<Page>(record, spread);
        ObjectMaker::ReadTags(record, page);
        // Only the place in the tree is kept, which holds until Read resolves it, as the tree
        // outlives the reader.
        if (const Json* master = record.Find("master")) masters_.push_back({&page, master});
        record.Finish();
    }

    // maker_ must stay declared before links_ and items_, which are constructed with it, and
    // links_ before items_.
    IDocument& document_;
    Record& root_;
    ObjectMaker maker_;
    LinkReader links_;
    ItemReader items_;

    /// A name means the first layer that has it.
    std::map<PMString, const Layer*> layersByName_;
    /// A master may stand further down than the page that uses it.
    std::vector<AppliedMaster> masters_;
};

void ReadDocument(const Json& tree, const IDFile& file, LinkScope links, IDataBase& database) {
    Record root(tree);
    if (const Json& version = root.Get("version"); version != kVersion) {
        Refuse(version, "only version " + std::to_string(kVersion) + " can be read");
    }
    // ReadFields leaves a missing key at its default, so this asks for the page size as a required
    // one.
    root.Get("pageSize");
    IDocument& document = IDocument::CreateIn(database, ReadFields<PageSetup>(root, kPageSetupFields));
    document.SetFile(file);
    document.SetName(FileUtils::GetFileName(file));
    document.Pictures().KeepWithin(std::move(links));
    DocumentReader(document, root).Read();
}

}  // namespace
}  // namespace host::file

namespace host {

Result<std::unique_ptr<IDataBase>> ReadDocumentFile(const FileReader& source, LinkScope links) {
    auto text = source.ReadAll();
    if (!text) return text.GetError();

    const IDFile& file = source.File();
    // If reading fails, the half-filled database goes away with this pointer.
    auto database = std::make_unique<IDataBase>();
    const Status read = file::ReadJson(
        std::move(*text), [&](const file::Json& tree) { file::ReadDocument(tree, file, std::move(links), *database); });
    if (!read) return read.GetError().In(file.SystemPath());
    return database;
}

Result<std::unique_ptr<IDataBase>> ReadDocumentFile(const IDFile& file, LinkScope links) {
    const auto source = FileReader::Open(file);
    if (!source) return source.GetError();
    return ReadDocumentFile(*source, std::move(links));
}

}  // namespace host
