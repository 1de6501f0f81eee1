/*
 * Numbers the objects of a PDF, writes them out and ends the file with a table of where each one
 * lies. An object takes a number and a row in locations_ from Reserve, and then passes once
 * through Add or AddStream. Stream bytes reach the file at once, while other objects gather in the
 * pending_ members until FlushObjects packs them into a stream. Finish comes last, since it
 * flushes the rest and turns locations_ into the cross-reference stream. Output goes through
 * Write, which keeps offset_ and checksum_ in step with the file.
 */
#include "host/render/pdf/PdfWriter.h"

#include <algorithm>
#include <bit>

#include <libdeflate.h>

#include "host/core/WorkCounts.h"

namespace host {
namespace {

/// The first that has object streams, and lets a page spell out the text of its glyphs.
constexpr std::string_view kHeader = "%PDF-1.5\n%\xBF\xF7\xA2\xFE\n";

/// A reader that wants one object inflates the whole stream that holds it, so a stream stays small; yet the
/// dictionaries of many pages deflate far better together than a few.
constexpr size_t kObjectsPerStream = 100;

/// Bytes enough for `value`, at least one.
int32_t WidthOf(uint64_t value) {
    // 255 has 8 bits and takes (8 + 7) / 8 = 1 byte, while 256 has 9 and takes 2. Zero has no
    // bits, hence the minimum.
    return std::max(1, static_cast<int32_t>((std::bit_width(value) + 7) / 8));
}

// Highest byte first: 300 in two bytes gives 01 2C. What does not fit into `width` is dropped, so
// the width must suffice for the value.
void AppendBigEndian(std::string& bytes, uint64_t value, int32_t width) {
    for (int32_t shift = (width - 1) * 8; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xFF);
}

/// Each row goes as its difference from the row above, which PNG's "Up" predictor undoes: the offsets of neighbours
/// share their high bytes, so the rows deflate to a fraction.
std::string PredictUp(const std::string& rows, size_t rowSize) {
    constexpr char kUp = 2;
    std::string predicted;
    predicted.reserve(rows.size() / rowSize * (rowSize + 1));
    for (size_t row = 0; row < rows.size(); row += rowSize) {
        predicted += kUp;
        for (size_t column = 0; column < rowSize; ++column) {
            // The first row counts as lying under zeros. Below a row 01 12 34, the row 01 12 90
            // becomes 02 00 00 5C, with the predictor's tag in front; differences wrap within a
            // byte.
            const char above = row == 0 ? 0 : rows[row - rowSize + column];
            predicted += static_cast<char>(rows[row + column] - above);
        }
    }
    return predicted;
}

}  // namespace

PdfWriter::PdfWriter(FileStream& stream) : stream_(stream) {
    Write(kHeader);
}

PdfReference PdfWriter::Reserve(Kind kind) {
    ++CountedWork().pdfObjects;
    if (kind == Kind::kStream) {
        locations_.push_back({.kind = Location::Kind::kReserved});
        return {static_cast<uint32_t>(locations_.size())};
    }
    // Holds for the very first object too, as both start at 0. A block begins behind all numbers
    // given so far, and its rows stay free until an object takes them.
    if (nextObject_ == blockEnd_) {
        nextObject_ = static_cast<uint32_t>(locations_.size()) + 1;
        blockEnd_ = nextObject_ + kObjectsPerStream;
        locations_.resize(locations_.size() + kObjectsPerStream);
    }
    const PdfReference object{nextObject_++};
    LocationOf(object).kind = Location::Kind::kReserved;
    return object;
}

void PdfWriter::Add(PdfReference object, std::string_view text) {
    Location& location = LocationOf(object);
    Assert(location.kind == Location::Kind::kReserved);
    location.kind = Location::Kind::kInObjectStream;
    // The offset counts from the first object in the batch: after a text of 10 bytes and its line
    // end, the next object begins at 11.
    pendingIndex_ << std::to_string(object.number) << std::to_string(pendingObjects_.size());
    pendingObjects_ += text;
    pendingObjects_ += '\n';
    pending_.push_back(object);
    if (pending_.size() == kObjectsPerStream) FlushObjects();
}

PdfReference PdfWriter::Add(std::string_view text) {
    const PdfReference object = Reserve(Kind::kObject);
    Add(object, text);
    return object;
}

void PdfWriter::AddStream(PdfReference object, std::string_view entries, std::string_view data) {
    Location& location = LocationOf(object);
    Assert(location.kind == Location::Kind::kReserved);
    // Recorded before anything is written, since Write moves offset_ on.
    location = {offset_, 0, Location::Kind::kInFile};
    WriteStream(object, entries, data);
}

void PdfWriter::WriteStream(PdfReference object, std::string_view entries, std::string_view data) {
    PdfText start;
    start << std::to_string(object.number) << "0 obj\n<<" << entries << "/Length" << std::to_string(data.size())
          << ">>\nstream\n";
    Write(start.Bytes());
    Write(data);
    Write("\nendstream\nendobj\n");
}

PdfReference PdfWriter::AddStream(std::string_view entries, std::string_view data) {
    const PdfReference object = Reserve(Kind::kStream);
    AddStream(object, entries, data);
    return object;
}

void PdfWriter::Finish(std::string_view trailer) {
    // Flushing reserves and writes a stream with a row of its own, so it comes before the check
    // and the table.
    FlushObjects();
    Assert(
        std::ranges::none_of(locations_, [](const Location& each) { return each.kind == Location::Kind::kReserved; }));
    WriteCrossReferences(trailer);
}

void PdfWriter::Write(std::string_view bytes) {
    stream_.Write(bytes);
    offset_ += bytes.size();
    checksum_ = libdeflate_crc32(checksum_, bytes.data(), bytes.size());
}

PdfWriter::Location& PdfWriter::LocationOf(PdfReference object) {
    Assert(object.number >= 1 && object.number <= locations_.size());
    return locations_[object.number - 1];
}

void PdfWriter::FlushObjects() {
    if (pending_.empty()) return;
    // Reserved before the loop takes references into locations_, because a new row may move them
    // all.
    const PdfReference stream = Reserve(Kind::kStream);
    for (size_t index = 0; index < pending_.size(); ++index) {
        Location& location = LocationOf(pending_[index]);
        location.offsetOrStream = stream.number;
        location.index = static_cast<uint32_t>(index);
    }
    PdfText entries;
    entries << "/Type /ObjStm /N" << std::to_string(pending_.size()) << "/First"
            << std::to_string(pendingIndex_.Bytes().size()) << "/Filter /FlateDecode";
    AddStream(stream, entries.Bytes(), Deflate(pendingIndex_.Bytes() + pendingObjects_, Effort::kSmallest));
    pendingIndex_ = {};
    pendingObjects_.clear();
    pending_.clear();
}

void PdfWriter::WriteCrossReferences(std::string_view trailer) {
    const PdfReference self = Reserve(Kind::kStream);
    const uint64_t start = offset_;
    // The table lists itself too, so its own row is filled in before the rows are gathered.
    LocationOf(self) = {start, 0, Location::Kind::kInFile};

    uint64_t largest = 0;
    uint32_t largestIndex = 0;
    for (const Location& location : locations_) {
        largest = std::max(largest, location.offsetOrStream);
        largestIndex = std::max(largestIndex, location.index);
    }
    const int32_t width = WidthOf(largest);
    const int32_t indexWidth = WidthOf(largestIndex);
    const size_t rowSize = 1 + static_cast<size_t>(width) + static_cast<size_t>(indexWidth);
    // The first object heads the list of free ones; those are the numbers of a block that no object took, and no
    // reader looks them up.
    std::string rows(rowSize, '\0');
    for (const Location& location : locations_) {
        // The two fields that follow depend on this type: for 1 the offset in the file and 0, for
        // 2 the number of the object stream and the place within it.
        rows += static_cast<char>(location.kind == Location::Kind::kFree     ? 0
                                  : location.kind == Location::Kind::kInFile ? 1
                                                                             : 2);
        AppendBigEndian(rows, location.offsetOrStream, width);
        AppendBigEndian(rows, location.index, indexWidth);
    }

    // Files of the same content have the same identifier.
    std::string identifier;
    // 4 + 4 + 8 bytes make 32 hex digits. The rows are summed separately because checksum_ stops
    // short of this stream, which has to hold the identifier itself.
    AppendBigEndian(identifier, checksum_, 4);
    AppendBigEndian(identifier, libdeflate_adler32(1, rows.data(), rows.size()), 4);
    AppendBigEndian(identifier, offset_, 8);
    std::string hex = "<";
    for (const char byte : identifier) {
        for (const int32_t shift : {4, 0}) hex += "0123456789abcdef"[static_cast<unsigned char>(byte) >> shift & 15];
    }
    hex += ">";

    PdfText entries;
    // The size is one more than the rows in locations_, for object 0. The columns leave out the
    // tag that PredictUp puts before each row.
    entries << "/Type /XRef /Size" << std::to_string(locations_.size() + 1) << "/W [ 1" << std::to_string(width)
            << std::to_string(indexWidth) << "]" << trailer << "/ID [" << hex << hex
            << "] /Filter /FlateDecode /DecodeParms << /Columns" << std::to_string(rowSize) << "/Predictor 12 >>";
    WriteStream(self, entries.Bytes(), Deflate(PredictUp(rows, rowSize), Effort::kSmallest));
    Write("startxref\n" + std::to_string(start) + "\n%%EOF\n");
}

}  // namespace host
