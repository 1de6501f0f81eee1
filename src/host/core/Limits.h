#pragma once

#include <cstddef>
#include <cstdint>

/// Every bound on the work that input can cause. Each lies far beyond any real print job.
namespace host::limits {

/// A file's name in bytes, and a whole path, as the file system takes them.
constexpr size_t kMaxFileNameBytes = 255;
constexpr size_t kMaxPathBytes = 4095;

/// A file that is read whole. Strings count their length in 32 bits.
constexpr size_t kMaxFileBytes = INT32_MAX;
/// What is read of a file for its first line alone, such as a ticket that names a shop. The rest is never read.
constexpr size_t kMaxFirstLineBytes = 4096;

/// Any coordinate or length, in points: some 350 metres.
constexpr double kMaxLength = 1e6;

/// How much the transforms of an item and of all that holds it may enlarge it, or shrink it.
constexpr double kMaxScale = 1e6;

/// A side of a page, in points. The largest is that of PDF.
constexpr double kMinPageSide = 1;
constexpr double kMaxPageSide = 14'400;

constexpr int32_t kMaxPages = 1'000'000;
constexpr int32_t kMaxPagesPerSpread = 10;

/// What one document may take in memory while a job fills, exports and saves it, as its pages, objects and characters
/// cost together below. With the host's own share and a snapshot it keeps the process under 4 GB; a job of 100,000
/// example cards takes 2.8 GB of it by this count, and 0.7 GB in fact, now that page copies share what they do not
/// change with their original: the count stays on the safe side for templates whose copies share less.
constexpr int64_t kMaxDocumentBytes = 3'500'000'000;
/// Measured on jobs, with their PDF, description and saved document: a page costs this beside its objects.
constexpr int64_t kBytesPerPage = 6'000;
/// Items, stories, tables, cells and all the others.
constexpr int64_t kBytesPerObject = 1'000;
constexpr int64_t kBytesPerCharacter = 4;

/// In one table. A month is 42 cells; a price list of a thousand rows of ten still fits.
constexpr int32_t kMaxTableCells = 10'000;

constexpr int32_t kMaxLayers = 10'000;

/// In a file. Three times as many are then left to give out.
constexpr uint32_t kMaxUID = 1'000'000'000;

/// The name of a font; the adornments of an item or the attributes of a character.
constexpr int32_t kMaxFontNameLength = 1000;
constexpr int32_t kMaxPlugInIDs = 64;

/// Groups within groups, frames and tables within text, masters based on masters.
constexpr int32_t kMaxNesting = 32;

constexpr double kMinPointSize = 0.1;
constexpr double kMaxPointSize = 1296;

/// Thousandths of an em.
constexpr double kMinKerning = -1000;
constexpr double kMaxKerning = 10'000;

/// Character scales; 1 is 100 %.
constexpr double kMinTextScale = 0.01;
constexpr double kMaxTextScale = 10;

/// Code units that are shaped in one piece. The time for a heap of marks on one letter grows with its square.
constexpr int32_t kMaxShapingRun = 512;

/// In a font collection.
constexpr unsigned kMaxFacesPerFile = 256;

/// Around one frame; beyond that the dashes grow. A frame as large as the largest page stays below it.
constexpr int32_t kMaxDashes = 30'000;

/// A picture, or a snapshot, which takes 7 bytes a pixel while it is encoded. A1 at 300 ppi has 70 million.
constexpr int64_t kMaxPixels = 100'000'000;
/// A picture's file, which is refused unread when it is larger. The largest pictures that kMaxPixels allows, a JPEG of
/// the best quality or a PNG that is not packed at all, are well below it.
constexpr uint64_t kMaxPictureFileBytes = uint64_t{512} << 20;
/// A PNG is always unpacked whole, and a few kilobytes can ask for gigabytes. This is A1 at 300 ppi, with transparency.
constexpr int64_t kMaxUnpackedPngBytes = 300'000'000;
/// Each scan of a progressive JPEG is a pass over all its pixels, and takes only a few bytes to ask for.
constexpr int32_t kMaxJpegScans = 100;

/// A CSV file's rows times the bytes of its header. However short a row is, it gets a cell and a name for each column.
constexpr size_t kMaxCsvRowsTimesHeader = 2'000'000;
/// A calendar's file has four.
constexpr size_t kMaxCsvColumns = 1'000;

/// Told in one job, or whatever else a WarningListener hears; the rest are counted.
constexpr int64_t kMaxWarningsOfAKind = 10;

// Transfers. The host waits for each, and an upload holds up every job behind it, so every one must end.

constexpr int32_t kMaxConnectSeconds = 10;
/// A transfer that moves less than this for that long has stalled.
constexpr int32_t kMinTransferBytesPerSecond = 1024;
constexpr int32_t kMaxStallSeconds = 30;
/// However fast it moves. At 1 MB/s that carries a PDF of 600 MB.
constexpr int32_t kMaxTransferSeconds = 600;
/// What is kept of an answer, and so the most that is echoed. The rest is read and dropped, so that the HTTP code of a
/// flood still counts.
constexpr size_t kMaxAnswerBytes = 16 << 20;

}  // namespace host::limits
