// The work that grows with a job, at sizes ten times apart. Where the cost is linear, items_per_second stays level.

#include <filesystem>

#include <benchmark/benchmark.h>

#include "foundation/Helpers.h"
#include "host/text/Layout.h"
#include "labels/text/TextFitting.h"
#include "output/fill/VariableData.h"
#include "support/LabelTest.h"
#include "support/Shop.h"

namespace corvane {
namespace {

using namespace support;

/// The tests' standard shop, outside any test.
class Workshop final : public PlugInTest {
public:
    Workshop() { Configure(); }

    using PlugInTest::GetSession;
    const IDFile& Home() const { return home_.Folder(); }

private:
    void TestBody() override {}
};

int32_t SizeOf(const benchmark::State& state) {
    return static_cast<int32_t>(state.range());
}

PMString NameOf(int32_t record) {
    return Format("홍길동 Customer %d", record);
}

PMString LinkOf(int32_t record) {
    return Format("https://cards.example/%d", record);
}

/// From the ticket to the Done copy: example cards as PDF, JPEG, JSON and saved document.
void MultiRecordJob(benchmark::State& state) {
    Workshop workshop;
    const Shop shop(workshop.Home());
    std::vector<Card> cards;
    for (int32_t record = 0; record < SizeOf(state); ++record) {
        cards.push_back({.name = NameOf(record).GetUTF8String(), .qr = LinkOf(record).GetUTF8String()});
    }
    const JobFiles job = CardJob(CardsJson(cards));

    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        shop.Drop(Shop::kWebSave, "cards", job);
        state.ResumeTiming();
        workshop.GetSession().GetIdleLoop().RunAll();
    }
    Assert(shop.Errors().empty() && FileUtils::DoesFileExist(shop / "Done/cards.txt"));
    state.SetItemsProcessed(state.iterations() * SizeOf(state));
    const auto pdfBytes = std::filesystem::file_size((shop / "Order/cards.pdf").SystemPath());
    state.counters["pdf_bytes_per_card"] = static_cast<double>(pdfBytes) / SizeOf(state);
}

/// A name and a QR code for each record, into one PDF.
void VariableDataMerge(benchmark::State& state) {
    const Workshop workshop;
    DocumentBuilder build(NewFrontDocument());
    Frame& text = build.Text({10, 10, 110, 30}, "Name", {.fontFamily = "NanumGothic"});
    const int32_t name = UIDToNumber(Label(text, "Name").GetUID());
    const int32_t link = UIDToNumber(QRCodeLabel(build.GraphicFrame({120, 10, 190, 80}), "Link").GetUID());
    LabelCSVList records;
    for (int32_t record = 0; record < SizeOf(state); ++record) {
        records.push_back({.LabelObjects = {{name, {.ItemId = name, .Label = "Name", .Value = NameOf(record)}},
                                            {link, {.ItemId = link, .Label = "Link", .Value = LinkOf(record)}}}});
    }

    for ([[maybe_unused]] const auto iteration : state) {
        Assert(RunVariableDataMerge(build.Document(), workshop.Home().Child("merged.pdf"), records) == kSuccess);
    }
    state.SetItemsProcessed(state.iterations() * SizeOf(state));
}

/// Shrinks a name that is too long on every page of a document.
void TextFitting(benchmark::State& state) {
    const Workshop workshop;
    DocumentBuilder build(NewFrontDocument(kSmallPage, SizeOf(state)));
    std::vector<TextRange> names;
    for (int32_t page = 0; page < SizeOf(state); ++page) {
        const Frame& frame = build.OnPage(page).Text({10, 10, 90, 28}, "Maximiliane-Wilhelmine");
        names.push_back(TextRange::Whole(*frame.GetStory()));
    }

    for ([[maybe_unused]] const auto iteration : state) {
        for (const TextRange& name : names) {
            ApplyHorizontalScale(name, 1);
            ShrinkTextToFrame(name);
        }
    }
    Assert(!Compose(names.back().story).overset);
    state.SetItemsProcessed(state.iterations() * SizeOf(state));
}

/// By the clock on the wall, since the host compresses on other threads.
void AtEverySize(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(10)->Range(10, 10'000)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(MultiRecordJob)->Apply(AtEverySize);
// What a shop may send at once: about a minute, so once.
BENCHMARK(MultiRecordJob)->Arg(100'000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(VariableDataMerge)->Apply(AtEverySize);
BENCHMARK(TextFitting)->Apply(AtEverySize);

}  // namespace
}  // namespace corvane

BENCHMARK_MAIN();
