/*
 * Checks a PDF by running command-line tools on it and turning what they print or draw into values
 * a test can compare. The constructor has the file checked first; each query then starts its tool
 * afresh. Most go through AskAboutPage if they concern one page, as do Render and QRCodes by way
 * of RenderTo, while Plates runs Ghostscript itself. Callers count pages from 0 and the tools from
 * 1.
 */
#include "support/Pdf.h"

#include <cstring>
#include <iterator>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "host/document/Document.h"

namespace support {

using namespace host;

namespace {

constexpr double kScannerResolution = 300;
constexpr int32_t kPlateResolution = 144;

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// The fields of each line after the heading.
std::vector<std::vector<std::string>> RowsOf(const std::string& table, size_t headingLines) {
    std::vector<std::vector<std::string>> rows;
    const std::vector<std::string> lines = LinesOf(table);
    for (size_t index = headingLines; index < lines.size(); ++index) {
        std::istringstream fields(lines[index]);
        // Fields part at runs of white space, so an empty cell leaves no field and a cell with a
        // blank in it makes two.
        rows.emplace_back(std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>());
    }
    return rows;
}

/// Reads an uncompressed grey TIFF of one strip, in this machine's byte order.
Bitmap ReadPlate(const std::string& tiff) {
    const auto number = [&](size_t offset, size_t size) {
        uint32_t value = 0;
        std::memcpy(&value, &tiff.at(offset), size);
        return value;
    };
    constexpr uint32_t kWidth = 256;
    constexpr uint32_t kHeight = 257;
    constexpr uint32_t kStrip = 273;
    constexpr size_t kEntryBytes = 12;

    std::map<uint32_t, int32_t> tags;
    // Bytes 4 to 7 hold the directory's offset. With the directory at 8, entry 2 starts behind the
    // two-byte count at 8 + 2 + 2 * 12 = 34, and its value at 42.
    const size_t directory = number(4, 4);
    for (size_t index = 0; index < number(directory, 2); ++index) {
        const size_t entry = directory + 2 + index * kEntryBytes;
        tags[number(entry, 2)] = static_cast<int32_t>(number(entry + 8, 4));
    }
    // The tag holds the offset of the pixels themselves only while there is a single strip. A grey
    // pixel is one byte, so the strip is width times height long.
    const auto first = tiff.begin() + tags.at(kStrip);
    return {PixelFormat::kGray,
            tags.at(kWidth),
            tags.at(kHeight),
            {first, first + ptrdiff_t{tags[kWidth]} * tags[kHeight]}};
}

int32_t ToPixels(PMReal points, const PageImage& image) {
    // The fraction is cut off: at 144 pixels per inch, 10.3 points are 20.6 pixels and give 20.
    return static_cast<int32_t>(points * image.pixelsPerInch / kPointsPerInch);
}

// Grey 255 is bare paper and 0 full ink, so one black and one white pixel give 50. The right and
// bottom edges are left out, and the area must hold at least one pixel, as its size is the
// divisor.
double CoverageOf(const Bitmap& plate, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    double ink = 0;
    for (int32_t y = top; y < bottom; ++y) {
        for (int32_t x = left; x < right; ++x) ink += 255 - plate.pixels.at(static_cast<size_t>(y) * plate.width + x);
    }
    return 100 * ink / 255 / ((right - left) * (bottom - top));
}

}  // namespace

Pixel PageImage::At(PMPoint place) const {
    return PixelAt(bitmap, ToPixels(place.x, *this), ToPixels(place.y, *this));
}

double PageImage::Coverage(const PMRect& area) const {
    return CoverageOf(bitmap, ToPixels(area.left, *this), ToPixels(area.top, *this), ToPixels(area.right, *this),
                      ToPixels(area.bottom, *this));
}

double PageImage::Coverage() const {
    return CoverageOf(bitmap, 0, 0, bitmap.width, bitmap.height);
}

double ShareOfDifferentPixels(const Bitmap& first, const Bitmap& second) {
    Assert(first.width == second.width && first.height == second.height && first.format == second.format);
    constexpr int kPlainDifference = 64;
    const auto channels = static_cast<size_t>(ChannelCount(first.format));
    // The set counts a pixel once however many of its channels differ: in RGB, samples 6, 7 and 8
    // all give pixel 2. A difference of 64 still passes, 65 counts.
    std::set<size_t> different;
    for (size_t sample = 0; sample < first.pixels.size(); ++sample) {
        if (std::abs(first.pixels[sample] - second.pixels[sample]) > kPlainDifference)
            different.insert(sample / channels);
    }
    return static_cast<double>(different.size()) / (first.width * first.height);
}

std::vector<std::string> ReadQRCodes(const IDFile& picture) {
    constexpr int kNoneFound = 4;
    // The order of the two `-S` options matters: the first turns off every kind of code, the
    // second turns QR codes back on.
    const Outcome outcome =
        Run({"zbarimg", "--quiet", "--raw", "--nodbus", "-Sdisable", "-Sqrcode.enable", picture.SystemPath()});
    EXPECT_THAT(outcome.exitCode, testing::AnyOf(0, kNoneFound)) << outcome.err;
    return LinesOf(outcome.out);
}

Pdf::Pdf(IDFile file) : file_(std::move(file)) {
    OutputOf({"qpdf", "--check", file_.SystemPath()});
}

Pdf Pdf::Of(IDocument& document, const IDFile& file, PdfExportOptions options) {
    if (options.output.empty()) options.output = document.Pages();
    EXPECT_THAT(WritePdf(document, options, file), Succeeds());
    return Pdf(file);
}

int32_t Pdf::PageCount() const {
    return std::stoi(OutputOf({"qpdf", "--show-npages", file_.SystemPath()}));
}

PMRect Pdf::Box(const std::string& name, int32_t page) const {
    const std::string info = AskAboutPage({"pdfinfo", "-box"}, page);
    PMRect box;
    // Reading starts after the name and its colon, so "TrimBox: 10 20 110 220" gives left 10, top
    // 20, right 110 and bottom 220. A name that is not in the output makes `substr` throw.
    std::istringstream(info.substr(info.find(name + ":")).substr(name.size() + 1)) >> box.left >> box.top >>
        box.right >> box.bottom;
    return box;
}

std::string Pdf::Text(int32_t page) const {
    const std::string text = AskAboutPage({"pdftotext", "-raw", "-nopgbrk"}, page, {"-"});
    // Text of nothing but line ends becomes empty, because npos + 1 wraps to 0.
    return text.substr(0, text.find_last_not_of('\n') + 1);
}

std::vector<PdfWord> Pdf::Words(int32_t page) const {
    std::vector<PdfWord> words;
    for (const auto& row : RowsOf(AskAboutPage({"pdftotext", "-tsv"}, page, {"-"}), 1)) {
        // Level 5 marks the rows of words. Their text is the twelfth field, and the length is
        // tested first so that a short row is not indexed.
        const bool isWord = row.size() > 11 && row[0] == "5";
        if (!isWord) continue;
        const PMPoint corner{std::stod(row[6]), std::stod(row[7])};
        words.push_back({row[11], PMRect::At(corner, std::stod(row[8]), std::stod(row[9]))});
    }
    return words;
}

PMRect Pdf::WordBox(const std::string& word, int32_t page) const {
    for (const PdfWord& each : Words(page)) {
        if (each.text == word) return each.box;
    }
    ADD_FAILURE() << '"' << word << "\" is no word of: " << Text(page);
    return {};
}

std::vector<std::string> Pdf::Fonts() const {
    std::vector<std::string> names;
    for (const auto& row : RowsOf(OutputOf({"pdffonts", file_.SystemPath()}), 2)) {
        // These are the columns for embedded, subset and Unicode map. Counting does not depend on
        // their position, which shifts when the font type is two words, such as "CID TrueType".
        EXPECT_EQ(std::ranges::count(row, "yes"), 3) << testing::PrintToString(row);
        // Cuts "ABCDEF+Name" to "Name"; without a '+', npos + 1 is 0 and the name stays whole.
        names.push_back(row[0].substr(row[0].find('+') + 1));
    }
    return names;
}

std::vector<PdfImage> Pdf::Images() const {
    std::vector<PdfImage> images;
    std::set<std::string> objects;
    for (const auto& row : RowsOf(OutputOf({"pdfimages", "-list", file_.SystemPath()}), 2)) {
        // A picture used on two pages is listed twice under one object number, and the second
        // `insert` refuses it. Soft masks have another type and drop out before that.
        if (row.at(2) == "image" && objects.insert(row.at(10)).second) {
            images.push_back({std::stoi(row[3]), std::stoi(row[4]), row[5], row[8]});
        }
    }
    return images;
}

std::map<std::string, std::string> Pdf::Xmp() const {
    const auto files = nlohmann::json::parse(OutputOf({"exiftool", "-json", "-G1", "-XMP:all", file_.SystemPath()}));
    std::map<std::string, std::string> values;
    constexpr std::string_view kGroup = "XMP-";
    // exiftool answers with an array of one object per file, hence the first entry. "XMP-dc:Title"
    // becomes "dc:Title".
    for (const auto& entry : files.at(0).items()) {
        if (!entry.key().starts_with(kGroup)) continue;
        const nlohmann::json& value = entry.value();
        values[entry.key().substr(kGroup.size())] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

std::string Pdf::XmpPacket() const {
    return OutputOf({"exiftool", "-xmp", "-b", file_.SystemPath()});
}

PageImage Pdf::Render(int32_t page, double pixelsPerInch) const {
    const TemporaryFolder folder;
    const auto picture = Picture::FromBytes(ReadFile(RenderTo(folder, page, pixelsPerInch)));
    // The pixels are decoded into memory while the folder still exists, so the result does not
    // depend on the file.
    return {*(*picture)->Decode(), pixelsPerInch};
}

std::vector<std::string> Pdf::QRCodes(int32_t page) const {
    const TemporaryFolder folder;
    return ReadQRCodes(RenderTo(folder, page, kScannerResolution));
}

std::map<std::string, PageImage> Pdf::Plates(int32_t page) const {
    const TemporaryFolder folder;
    // ReadPlate needs the files uncompressed and in a single strip, which the two settings after
    // the device ask for.
    OutputOf({"gs", "-q", "-dPDFSTOPONERROR", "-sDEVICE=tiffsep", "-sCompression=none", "-dMaxStripSize=0",
              "-r" + std::to_string(kPlateResolution), "-sPageList=" + std::to_string(page + 1), "-o",
              (folder / "plate.tif").SystemPath(), file_.SystemPath()});

    std::map<std::string, PageImage> plates;
    for (const IDFile& file : FileUtils::ListFiles(folder.Folder())) {
        const std::string name = FileUtils::GetFileName(file).GetUTF8String();
        // The composite picture has no ink in brackets and is passed over. In "plate(Cyan).tif"
        // the brackets stand at 5 and 10, which leaves 4 characters, "Cyan". Searching for the
        // last ')' keeps an ink's own brackets in its name.
        if (const size_t open = name.find('('); open != std::string::npos) {
            plates[name.substr(open + 1, name.rfind(')') - open - 1)] = {ReadPlate(ReadFile(file)), kPlateResolution};
        }
    }
    return plates;
}

std::string Pdf::AskAboutPage(CommandLine command, int32_t page, const CommandLine& afterFile) const {
    const std::string number = std::to_string(page + 1);
    command.insert(command.end(), {"-f", number, "-l", number, file_.SystemPath()});
    command.insert(command.end(), afterFile.begin(), afterFile.end());
    const Outcome outcome = Run(command);
    // Exit code 0 is not enough, since Poppler can mend a damaged file, report it on the error
    // stream and still succeed.
    EXPECT_EQ(outcome.exitCode, 0) << command[0];
    // What Poppler says of the file itself. Its other reports, such as those of the machine's configuration, pass.
    EXPECT_EQ(LinesStartingWith(outcome.err, {"Syntax ", "I/O Error", "Internal Error", "Permission Error",
                                              "Unimplemented Feature", "Command Line Error"}),
              "")
        << command[0];
    return outcome.out;
}

IDFile Pdf::RenderTo(const TemporaryFolder& folder, int32_t page, double pixelsPerInch) const {
    // pdftoppm adds ".png" to the name it is given, and `-singlefile` keeps the page number out of
    // it, so "page" becomes "page.png".
    AskAboutPage({"pdftoppm", "-png", "-singlefile", "-r", std::to_string(pixelsPerInch)}, page,
                 {(folder / "page").SystemPath()});
    return folder / "page.png";
}

}  // namespace support
