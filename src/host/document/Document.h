#pragma once

#include "host/core/Files.h"
#include "host/document/Layer.h"
#include "host/document/Spread.h"
#include "host/document/Swatch.h"
#include "host/document/Xmp.h"

namespace host {

struct DocumentFonts;
class PictureCache;

/// Common to all pages of a document.
struct PageSetup {
    PMPageSize size;
    Insets margins;
    Insets bleed;

    /// Refuses what lies outside "host/core/Limits.h", and negative margins or bleeds.
    Status Check() const;
};

/// The root of a document's database: what the document consists of, in which order.
class IDocument final : public DatabaseObject {
public:
    static constexpr ClassID kBossClass = kDocumentBoss;

    /// UIDs up to this one are the host's: the root and the two standing swatches.
    static constexpr UID kLastReservedUID{9};

    /// An empty shell without layers or pages. The setup must pass its check.
    IDocument(const UIDRef& self, const PageSetup& setup);
    /// Makes an empty database a document with the standing swatches and nothing else.
    static IDocument& CreateIn(IDataBase& database, const PageSetup& setup);

    /// The file's name, or what the document was last named.
    const PMString& Name() const { return *name_; }
    void SetName(const PMString& name) { name_.Edit(*this) = name; }
    /// Where it was opened from or last saved to; empty for a new one.
    const IDFile& File() const { return file_; }
    void SetFile(const IDFile& file);
    /// The "Document fonts" folder beside the first file that the document had.
    const IDFile& FontFolder() const { return fontFolder_; }

    const PageSetup& Setup() const { return *setup_; }
    /// Items keep their place on their page.
    Status ChangeSetup(const PageSetup& setup);

    const UIDList& Spreads() const { return body_->spreads; }
    const UIDList& MasterSpreads() const { return *masterSpreads_; }
    /// The pages of Spreads(), in order.
    const UIDList& Pages() const { return body_->pages; }
    Page& GetPage(int32_t index) const { return Pages().at(static_cast<size_t>(index)).Get<Page>(); }

    /// Each takes a new spread that has all its pages.
    void AppendSpread(const Spread& spread);
    void AppendMasterSpread(const Spread& spread);
    /// Adds empty pages at the end, in new spreads; the last of these may be short. Refuses what memory cannot hold.
    Status AppendPages(int32_t count, int32_t pagesPerSpread);
    /// Whether that many more pages would stay within the limit of their number. CheckRoomFor of a Footprint also
    /// weighs what they hold.
    Status CheckRoomFor(int64_t morePages) const;

    /// From back to front.
    const UIDList& Layers() const { return *layers_; }
    /// The frontmost, where new items go.
    Layer& ActiveLayer() const { return Layers().back().Get<Layer>(); }
    Layer* FindLayer(const PMString& name) const;
    /// Each puts the layer in front of the others.
    Layer& NewLayer(LayerOptions options);
    void AppendLayer(const Layer& layer);
    /// Those that hold an item on any spread or master spread. It walks the document.
    UIDList LayersInUse() const;
    /// The layer must not be in use, nor the only one.
    void DeleteLayer(const Layer& layer);

    const UIDList& Swatches() const { return swatches_->inOrder; }
    Swatch* FindSwatch(const PMString& name) const;
    /// The name must be free.
    Swatch& NewSwatch(const PMString& name, ColorType type, const Color& color);
    void AppendSwatch(const Swatch& swatch);

    const XmpPacket& Metadata() const { return *metadata_; }
    XmpPacket& EditMetadata() { return metadata_.Edit(*this); }

    /// Where placing and the font lookup keep what they have read. Neither is part of the document.
    PictureCache& Pictures() const { return *pictures_; }
    std::shared_ptr<DocumentFonts>& Fonts() const { return fonts_; }

private:
    struct Body {
        UIDList spreads;
        UIDList pages;
    };
    struct SwatchList {
        UIDList inOrder;
        std::map<PMString, UIDRef> byName;
    };

    IDFile file_;
    IDFile fontFolder_;
    Journalled<PMString> name_;
    Journalled<PageSetup> setup_;
    Journalled<Body> body_;
    Journalled<UIDList> masterSpreads_;
    Journalled<UIDList> layers_;
    Journalled<SwatchList> swatches_;
    Journalled<XmpPacket> metadata_;
    std::shared_ptr<PictureCache> pictures_;
    mutable std::shared_ptr<DocumentFonts> fonts_;
};

/// The document that the object belongs to.
IDocument& DocumentOf(const DatabaseObject& object);

}  // namespace host
