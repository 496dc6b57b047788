#pragma once
// Archive: the seam between the workbook reader and the container it reads. An archive lists its
// entries (name as stored, declared inflated size, stored size) and streams one entry at a time.
// Two implementations: a zip read through libzip, from a file opened read-only (nothing is ever
// written, locked or touched) or from bytes in memory; and entries held in memory, for tests.
// Readers throw hk::Failure 1004 with `bookName` and the reason; openWorkbookFile also throws 53.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/failure.h"
#include "import/byte_source.h"

namespace hk {

// Spreadsheet programs store or deflate their parts; any other method is refused before a byte
// of the entry is inflated.
enum class EntryCompression { Stored, Deflated, Other };

struct ArchiveEntry {
  std::string name;             // as stored in the container
  std::uint64_t size = 0;       // inflated size as declared (not to be trusted)
  std::uint64_t storedSize = 0; // bytes the entry takes in the container, at most the container's size
  EntryCompression compression = EntryCompression::Stored;
};

class Archive {
public:
  virtual ~Archive() = default;
  // What failures name: the path of the file, or a label for an archive in memory.
  virtual const std::string& bookName() const = 0;
  virtual std::size_t entryCount() const = 0;
  virtual const ArchiveEntry& entry(std::size_t index) const = 0;
  // Streams one entry, front to back.
  virtual std::unique_ptr<ByteSource> open(std::size_t index) = 0;
};

// Throws the 1004 failure of that reason naming `bookName` (bookFailure).
[[noreturn]] void refuseBook(const std::string& bookName, FailureReason reason, std::string_view why);
// 1004 for an entry compressed in a way the reader does not inflate.
[[noreturn]] void unsupportedCompression(const std::string& bookName, std::string_view entryName);

// Opens the workbook file read-only. Failures: 53 when there is no regular file at `file`;
// 1004 for an empty file, an OLE2 container (a password-protected workbook, an .xls), a file that
// is not a zip, a damaged zip, or one with too many entries.
std::unique_ptr<Archive> openWorkbookFile(const std::filesystem::path& file);

// The same checks and the same reading for a zip held in memory, such as one a fuzzer makes.
std::unique_ptr<Archive> openWorkbookBytes(std::string bytes, std::string bookName);

// A flat XML file (an OpenDocument spreadsheet in one file, .fods) as an archive of one entry,
// "content.xml", that streams the file: read through the same package and budgets as a zip's
// part. Failures: 53 as openWorkbookFile; 1004 for an empty or unreadable file.
std::unique_ptr<Archive> openFlatFile(const std::filesystem::path& file);
// The same for a flat file's bytes in memory, named `bookName`.
std::unique_ptr<Archive> openFlatBytes(std::string bytes, std::string bookName);

// Entries held in memory, stored as given (stored size = size).
std::unique_ptr<Archive> memoryArchive(std::vector<std::pair<std::string, std::string>> entries,
                                       std::string bookName = "(memory)");

inline constexpr std::size_t kMaxEntries = 10000;

}  // namespace hk
