/*
 * Builds a document out of awkward values and describes documents as text, so that two of them can
 * be compared as strings. The constructor makes a master from the first spread, appends pages, and
 * then adds shapes, text, graphics and metadata, with new layers in between. Describing starts
 * from a reference and follows the references found in each object, so a spread brings in its
 * items and their contents.
 */
#include "RichDocument.h"

#include <sstream>

#include "host/document/Copying.h"
#include "support/Pictures.h"
#include "support/SamplePlugIn.h"

namespace support {

using namespace host;

namespace {

// Frames get Note through AddImplementation; the loop puts the same interface on documents and
// pages, so that Query<Note> finds one there too.
SamplePlugIn notePlugIn([](ObjectModel& model) {
    AddImplementation<Note>(model, kFrameBoss);
    for (const ClassID boss : {kDocumentBoss, kPageBoss})
        model.AddInterface({boss, Note::kDefaultIID, ImplementationID{0x900}});
});

class Description {
public:
    // Seventeen significant digits tell any two different doubles apart. The default of six would
    // let a rounded coordinate pass as equal.
    explicit Description(bool showsUIDs) : showsUIDs_(showsUIDs) { out_.precision(17); }

    std::string Text() const { return out_.str(); }
    void Add(const auto&... values) { ((Put(values), out_ << ' '), ...); }

private:
    template <class Value>
    void Put(const Value& value) {
        // Enums are written as numbers, whatever can be streamed is streamed, and the rest is
        // taken for a range and added member by member. The overloads below win over this template
        // for their own types, so a new struct that is neither streamable nor a range needs one as
        // well.
        if constexpr (std::is_enum_v<Value>) {
            out_ << static_cast<int64_t>(value);
        } else if constexpr (requires { out_ << value; }) {
            out_ << value;
        } else {
            for (const auto& member : value) Add(member);
        }
    }
    // Minus zero equals zero but would be printed as "-0", so both are written as 0.
    void Put(double number) { out_ << (number == 0 ? 0 : number); }
    void Put(const Insets& sides) { Add(sides.left, sides.top, sides.right, sides.bottom); }
    void Put(const PMRect& box) { Add(box.left, box.top, box.right, box.bottom); }
    void Put(const PMMatrix& map) { Add(map.a, map.b, map.c, map.d, map.e, map.f); }
    void Put(const Paint& paint) { Add(paint.swatch, paint.tint); }
    void Put(const Tag& tag) { Add(tag.key, tag.value); }
    void Put(const Transfer& transfer) {
        // The index tells apart alternatives that print alike, such as true and the integer 1.
        std::visit([&](const auto& value) { Add(transfer.index(), value); }, transfer);
    }
    void Put(const Anchor& anchor) { Add(anchor.position, anchor.object); }
    void Put(const StoredData& data) { Add(data.implementation, data.transfers); }

    void Put(const UIDRef& reference) {
        const DatabaseObject* object = reference.Find();
        if (!object) return;
        // Only the UID at the head of an object is hidden on request. Those of an item's layer and
        // a page's master are still written, so descriptions without UIDs match only where these
        // agree.
        Add("\n", object->GetClass(), showsUIDs_ ? object->GetUID() : kInvalidUID, object->GetStoredData());
        if (const auto note = Query<Note>(reference)) Add(note->Text());
        PutAs<TaggedObject, PageItem, Frame, Group, Graphic, Story, Table, Link, Page, Spread, Layer, Swatch>(*object);
    }
    template <class... Kinds>
    void PutAs(const DatabaseObject& object) {
        ((dynamic_cast<const Kinds*>(&object) ? PutOwn(dynamic_cast<const Kinds&>(object)) : void()), ...);
    }
    // A null pointer becomes the null reference, so callers can pass optional contents without a
    // test of their own.
    static UIDRef Of(const DatabaseObject* object) { return object ? object->GetUIDRef() : UIDRef::gNull; }

    void PutOwn(const TaggedObject& object) { Add(object.Tags()); }
    void PutOwn(const PageItem& item) {
        Add(item.Bounds(), item.Transform(), item.IsLocked(), item.Adornments(), item.GetLayer().GetUID());
    }
    void PutOwn(const Group& group) { Add(group.Children()); }
    void PutOwn(const Page& page) { Add(Of(page.Master()).GetUID()); }
    void PutOwn(const Spread& spread) {
        Add(spread.Name().prefix, spread.Name().baseName, spread.Pages(), spread.Items());
    }
    void PutOwn(const Link& link) {
        // A hash stands in for the picture's bytes to keep the text short. std::hash need only
        // agree within one run of the program, so descriptions should not be stored and compared
        // later. Shown must give a picture even when the link's file is missing.
        Add(link.File().SystemPath(), link.State(), std::hash<std::string>()(link.Shown()->Bytes()));
    }
    void PutOwn(const Swatch& swatch) {
        Add(swatch.Name(), swatch.Type(), swatch.GetColor().space, swatch.GetColor().components);
    }
    void PutOwn(const Layer& layer) {
        const auto& [name, visible, locked, printable] = layer.Options();
        Add(name, visible, locked, printable);
    }
    void PutOwn(const Graphic& graphic) {
        if (const QRCode* code = graphic.GetQRCode()) Add(code->kind, code->text);
        Add(graphic.GetLink());
    }
    // The bindings stop compiling when a struct gains a member, which the file must then learn too.
    void PutOwn(const Frame& frame) {
        const auto& [fill, stroke, weight, type, radii] = frame.Style();
        const auto& [insets, alignment, autoSize] = frame.TextOptions();
        Add(frame.Shape(), frame.Role(), fill, stroke, weight, type, radii, insets, alignment, autoSize);
        Add(Of(frame.GetGraphic()), Of(frame.GetStory()), Of(frame.GetPathStory()));
    }
    void PutOwn(const Table& table) {
        const auto& [widths, heights, inset, stroke, weight] = table.Format();
        Add(widths, heights, inset, stroke, weight, table.Cells());
    }
    void PutOwn(const Story& story) {
        for (const auto& [end, style] : story.CharacterRuns().List()) {
            const auto& [family, face, size, leading, kerning, wide, tall, color, attributes] = *style;
            Add(end, family, face, size, leading, kerning, wide, tall, color, attributes);
        }
        for (const auto& [end, style] : story.ParagraphRuns().List()) Add(end, style->alignment);
        // Just the bounds: a frame's description contains its story, so describing the frames here
        // would never end.
        for (const UIDRef& frame : story.Frames()) Add(frame.Get<Frame>().Bounds());
        Add(story.Text(), story.Anchors());
    }

    bool showsUIDs_;
    std::ostringstream out_;
};

}  // namespace

// The base class is constructed before the members, so the session has its plug-in by the time
// builder_ makes the document.
RichDocument::RichDocument() : HostTest({&notePlugIn}) {
    builder_.Text({0, 90, 50, 100}, "On the master");
    // The master copies what the spread holds at this moment, so its text has to be there already
    // and the further pages must not be.
    auto& master = CopyAsMasters(document_, document_.Spreads())->front().Get<Spread>();
    master.SetName({"A", "Master"});
    document_.GetPage(0).SetMaster(master.GetPage(0));
    document_.GetPage(0).SetTag("side", "front");
    Query<Note>(document_.Pages()[0])->Set("page");
    // The work is done inside the argument of Assert, here and below, so Assert must evaluate it
    // in every build.
    Assert(static_cast<bool>(document_.AppendPages(2, 2)));

    AddShapes();
    // Two layers share one name, so anything that looked layers up by name would confuse them. The
    // calls stand between the helpers to spread the items over layers.
    document_.NewLayer({.name = "안내선", .visible = false, .locked = true, .printable = false});
    AddText();
    document_.NewLayer({.name = "안내선"});
    AddGraphics();
    AddMetadata();
}

void RichDocument::AddShapes() {
    const Paint gold = builder_.Spot("Gold \"871\"", Color::Lab(60.5, -3, 40));
    // Neither 0.1 nor 1 / 3.0 is exact in binary, so bounds that lose digits on the way show up in
    // the description.
    Frame& box = builder_.Shape({0.1, 1 / 3.0, FromMillimetres(30), 40}, {gold.swatch, 35});
    box.EditStyle() = {
        box.Style().fill, builder_.Process("Sky", Color::RGB(0, 0.5, 1)), 0.25, StrokeType::kDashed, {1, 2, 3, 0}};
    box.SetTransform(PMMatrix::Rotation(30));
    box.SetLocked(true);
    box.AddAdornment(ClassID{0x1bf401});
    // A line break, a backslash, a control character and a character beyond 16 bits test the
    // escaping; the next tag has an empty value.
    box.SetTag("uid", "line\none\\ \x01 😀");
    box.SetTag("이름", "");
    Query<Note>(box.GetUIDRef())->Set("Name", 5);
    // Data under an ID that notePlugIn does not add, with a flag, a negative integer and a string,
    // so that several kinds of Transfer occur.
    Assert(
        static_cast<bool>(box.SetStoredData({{ImplementationID{0xabc}, {true, int64_t{-7}, WideString("absent")}}})));

    const Frame& oval =
        builder_.Shape({5, 5, 9, 9}, builder_.Process("Red", Color::CMYK(0, 1, 1, 0)), FrameShape::kOval);
    // Left is greater than right and the height is zero: the line runs from right to left, which
    // sorting the sides would lose.
    const Frame& line = builder_.Shape({90, 50, 10, 50}, {}, FrameShape::kLine);
    Group& inner = Group::Of({oval.GetUIDRef(), line.GetUIDRef()});
    Group::Of({inner.GetUIDRef(), box.GetUIDRef()}).SetTransform({1, -0.0, 0, 1, 3, 4});
}

void RichDocument::AddText() {
    const CharacterStyle fancy{"Liberation Serif", "Bold", 9.5, 11, -20, 0.9, 1.1, {kPaperSwatch, 80},
                               {ClassID{0x1bf402}}};
    // This frame holds an empty story as well as text on its path, so both kinds of content have
    // to be kept side by side.
    Frame& last = builder_.OnPage(0).Text({10, 10, 90, 30}, "", fancy);
    last.EditTextOptions() = {{1, 2, 3, 4}, VerticalAlignment::kCenter, AutoSize::kWidth};
    builder_.PathText(last, "Around", fancy);

    // The thread starts on page 2 and goes on to page 0, so the order of its frames is the reverse
    // of page order.
    thread_ = builder_.OnPage(2).Text({10, 10, 90, 90}, "홍길동\r", fancy).GetStory();
    thread_->AppendFrame(builder_.OnPage(0).Shape({100, 10, 190, 90}, {}));
    // The object replacement character is passed in as ordinary text here, with no object behind
    // it.
    thread_->Append("centred\t\uFFFC\r", {}, {Alignment::kCenter});
    builder_.InlineText(*thread_, "inline").SetTag("kind", "inline");
    thread_->Append("end", fancy);
    const Table& table = support::InsertTable(*thread_, 2, {{30, 40}, {12}, 1, {}, 2});
    builder_.InlineText(table.Cells()[1].Get<Story>(), "in a cell");
}

void RichDocument::AddGraphics() {
    const auto place = [&](const char* name, const std::string& bytes) -> Link& {
        Frame& frame = builder_.GraphicFrame({0, 0, 30, 30});
        const Graphic* graphic = *PlacePicture(frame, WriteFile((home_ / "job/Links").Child(name), bytes));
        Fit(frame, Fitting::kFillProportionally);
        return graphic->GetLink().Get<Link>();
    };
    place("linked.png", Png(QuarteredBitmap(600, 40, PixelFormat::kRGBA)));
    // Both files have the same bytes under different names, so two embedded links carry equal
    // pictures.
    for (const char* name : {"embedded.jpg", "twin.jpg"})
        Assert(static_cast<bool>(place(name, Jpeg(QuarteredBitmap())).Embed()));
    // The file has to exist while it is placed. It is deleted afterwards, and UpdateState lets the
    // link find out.
    Link& missing = place("missing.jpg", Jpeg(QuarteredBitmap(800, 40)));
    FileUtils::DeleteFile(missing.File());
    missing.UpdateState();

    // A graphic frame that stays empty, so its graphic is described as nothing.
    builder_.GraphicFrame({0, 0, 5, 5});
    Assert(static_cast<bool>(
        PlaceQRCode(builder_.GraphicFrame({0, 0, 40, 30}), QRCodeKind::kHyperlink, "http://a.kr/가")));
}

void RichDocument::AddMetadata() {
    XmpPacket& xmp = document_.EditMetadata();
    // Both namespaces ask for the prefix "order". The one that sorts last registers first, so
    // registering them again in sorted order would exchange their prefixes.
    Assert(xmp.RegisterNamespace("urn:b", "order") && xmp.RegisterNamespace("urn:a", "order") &&
           xmp.SetProperty("urn:a", "수량", "200") && xmp.SetStructField("urn:b", "Finish", "urn:a", "Kind", "matt"));
    Query<Note>(document_.GetUIDRef())->Set("document");
}

std::string RichDocument::DescribeWithoutUIDs(const Spread& spread) {
    Description description(false);
    description.Add(spread.GetUIDRef());
    return description.Text();
}

std::string RichDocument::Describe(const IDocument& document) {
    Description description(true);
    const auto& [size, margins, bleed] = document.Setup();
    // The document is none of the kinds that PutAs knows, so its reference yields only class, UID,
    // stored data and note. Setup, metadata and the lists are therefore added here.
    description.Add(document.GetUIDRef(), size.width, size.height, margins, bleed, document.Metadata().Serialize());
    description.Add(document.Layers(), document.Swatches(), document.MasterSpreads(), document.Spreads());
    return description.Text();
}

}  // namespace support
