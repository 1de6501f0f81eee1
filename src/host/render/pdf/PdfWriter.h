#pragma once

#include <vector>

#include "host/core/FileStream.h"
#include "host/render/pdf/Syntax.h"

namespace host {

/// Writes the structure of a PDF as its objects come, so that none of them waits in memory for the end of the file.
/// Streams go to the file at once; the other objects go into object streams, a batch at a time. What it keeps is the
/// place of each object, for the cross-reference stream that ends the file.
class PdfWriter {
public:
    /// Writes the header.
    explicit PdfWriter(FileStream& stream);

    enum class Kind { kObject, kStream };

    /// A number for an object that is written later, so that others can refer to it first.
    PdfReference Reserve(Kind kind);

    /// An object without a stream, written once.
    void Add(PdfReference object, std::string_view text);
    PdfReference Add(std::string_view text);

    /// `entries` are those of the stream's dictionary without brackets or its length, and `data` is encoded as they
    /// say.
    void AddStream(PdfReference object, std::string_view entries, std::string_view data);
    PdfReference AddStream(std::string_view entries, std::string_view data);

    /// Ends the file, once every reserved object has been written. `trailer` holds the entries of the trailer besides
    /// its size and identifier.
    void Finish(std::string_view trailer);

private:
    /// Of an object: where it begins in the file, or in which object stream it is and in what place.
    struct Location {
        enum class Kind : uint8_t { kFree, kReserved, kInFile, kInObjectStream };

        uint64_t offsetOrStream = 0;
        uint32_t index = 0;
        Kind kind = Kind::kFree;
    };

    void Write(std::string_view bytes);
    void WriteStream(PdfReference object, std::string_view entries, std::string_view data);
    Location& LocationOf(PdfReference object);
    void FlushObjects();
    void WriteCrossReferences(std::string_view trailer);

    FileStream& stream_;
    uint64_t offset_ = 0;
    /// Of everything written, for the file's identifier.
    uint32_t checksum_ = 0;
    std::vector<Location> locations_;
    /// Objects without a stream are numbered from blocks of their own, so that the rows of the cross-reference stream
    /// that name one object stream follow each other, as do the offsets of streams, and the rows deflate well.
    uint32_t nextObject_ = 0;
    uint32_t blockEnd_ = 0;

    /// The objects of the next object stream: their numbers and where each begins, and then the objects.
    PdfText pendingIndex_;
    std::string pendingObjects_;
    std::vector<PdfReference> pending_;
};

}  // namespace host
