/*
 * Opens a workbook, from a file or from memory, as an archive of named entries that are read as
 * byte streams. For zips, sniff first looks at the raw bytes and turns away empty files, OLE2
 * files, other non-zips and oversized directories; then openZip gives the source to libzip and
 * readDirectory copies the entry list. Flat documents skip those steps and appear as an archive
 * with the single entry content.xml. Problems leave as exceptions raised through refuseBook.
 * Streams of zips and flat files refer to strings inside their archive, so the archive must
 * outlive them.
 */
#include "import/archive.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

#include "data/failure.h"
#include "import/byte_source.h"
#include "data/text.h"

namespace hk {

// Callers count on this not returning: they have no return or break after it, and the code that
// follows assumes the check has passed.
void refuseBook(const std::string& bookName, FailureReason reason, std::string_view why) {
  throw bookFailure(reason, bookName, why);
}

void unsupportedCompression(const std::string& bookName, std::string_view entryName) {
  refuseBook(bookName, FailureReason::UnsupportedCompression,
             "対応していない圧縮方式です（部品 " + quotedText(entryName) + "）");
}

namespace {

// Putting the value together byte by byte makes it independent of the machine's byte order and of
// alignment. Widening before the shift keeps a high top byte out of the sign bit of an int.
std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

// The bytes of the file or the buffer being opened, read at an offset.
class Bytes {
public:
  virtual ~Bytes() = default;
  virtual std::uint64_t size() const = 0;
  virtual bool readAt(std::uint64_t offset, unsigned char* out, std::size_t n) = 0;
};

class FileBytes final : public Bytes {
public:
  FileBytes(const std::filesystem::path& file, std::uint64_t size) : in_(file, std::ios::binary), size_(size) {}
  bool good() const { return static_cast<bool>(in_); }
  std::uint64_t size() const override { return size_; }
  bool readAt(std::uint64_t offset, unsigned char* out, std::size_t n) override {
    // A short read leaves the stream in a failed state, in which seekg would do nothing, so the
    // state is cleared before each seek.
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
    return in_.gcount() == static_cast<std::streamsize>(n);
  }

private:
  std::ifstream in_;
  std::uint64_t size_;
};

class BufferBytes final : public Bytes {
public:
  explicit BufferBytes(std::string_view bytes) : bytes_(bytes) {}
  std::uint64_t size() const override { return bytes_.size(); }
  bool readAt(std::uint64_t offset, unsigned char* out, std::size_t n) override {
    // Comparing n with what remains after the offset avoids the sum offset + n, which could
    // overflow and pass the check.
    if (offset > bytes_.size() || n > bytes_.size() - offset) return false;
    std::memcpy(out, bytes_.data() + offset, n);
    return true;
  }

private:
  std::string_view bytes_;
};

// An OLE2 compound file is what Excel writes for a password-protected workbook (the encrypted
// package sits in streams "EncryptionInfo" and "EncryptedPackage") and for the old .xls format
// (a stream "Workbook" or "Book"). Walking the directory tells the two apart.
enum class Ole2Kind { Encrypted, OldWorkbook, Other };

// Follows the chain of directory sectors and compares the entry names. A name of the encrypted
// package decides at once, while a workbook name is just remembered, since an encrypted stream may
// still come later in the directory. When the chain breaks off, the answer rests on the entries
// seen so far.
Ole2Kind classifyOle2(Bytes& in) {
  std::array<unsigned char, 512> header{};
  if (!in.readAt(0, header.data(), header.size())) return Ole2Kind::Other;
  // The header gives the sector size as a power of two. Just 9 (512 bytes) and 12 (4096 bytes) are
  // accepted, so the shifts and buffer sizes below stay within known bounds.
  const unsigned shift = le16(&header[0x1E]);
  if (shift != 9 && shift != 12) return Ole2Kind::Other;
  const std::size_t sectorSize = std::size_t(1) << shift;
  const std::size_t perFatSector = sectorSize / 4;
  std::vector<unsigned char> sector(sectorSize);
  bool sawWorkbook = false;
  std::uint32_t sect = le32(&header[0x30]);
  // The limit of 256 sectors ends a chain that loops back on itself. The end-of-chain mark and the
  // other special sector values lie at or above the bound and stop the walk.
  for (int walked = 0; walked < 256 && sect < 0xFFFFFFFAu; ++walked) {
    // Sector numbers count from after the header, which takes up the first sector's space. With
    // 512-byte sectors, sector 2 starts at 3 * 512 = 1536. The number is widened first so that the
    // shift cannot overflow 32 bits.
    if (!in.readAt((std::uint64_t(sect) + 1) << shift, sector.data(), sectorSize)) break;
    // Directory entries are 128 bytes long, so a sector holds 4 or 32 of them.
    for (std::size_t e = 0; e + 128 <= sectorSize; e += 128) {
      const unsigned char* entry = &sector[e];
      // The entry states its name length in bytes. The name field has 64 bytes, and the cap keeps
      // a wrong length from reading past it into the other fields.
      const std::size_t bytes = std::min<std::size_t>(le16(entry + 0x40), 64);
      std::u16string name;
      for (std::size_t i = 0; i + 1 < bytes; i += 2) {
        const char16_t c = le16(entry + i);
        if (c == 0) break;
        name.push_back(c);
      }
      if (name == u"EncryptedPackage" || name == u"EncryptionInfo") return Ole2Kind::Encrypted;
      if (name == u"Workbook" || name == u"Book") sawWorkbook = true;
    }
    // The next sector's number stands in the allocation table, which is itself spread over
    // sectors. With 128 numbers to a sector, sector 300 is found in table sector 300 / 128 = 2 at
    // place 300 % 128 = 44, which is byte 176.
    const std::size_t fatIndex = sect / perFatSector;
    // The header has room for 109 table sector numbers, the last one ending exactly at byte 512. A
    // higher index would read past the header array, so the walk stops there.
    if (fatIndex >= 109) break;
    const std::uint32_t fatSector = le32(&header[0x4C + 4 * fatIndex]);
    std::array<unsigned char, 4> next{};
    if (!in.readAt(((std::uint64_t(fatSector) + 1) << shift) + 4 * (sect % perFatSector),
                next.data(), 4))
      break;
    sect = le32(next.data());
  }
  return sawWorkbook ? Ole2Kind::OldWorkbook : Ole2Kind::Other;
}

std::uint64_t le64(const unsigned char* p) { return std::uint64_t(le32(p)) | std::uint64_t(le32(p + 4)) << 32; }

// The entry count the zip's end record declares, checked before libzip reads the directory (0
// when it cannot be told). The end record is the one whose comment reaches the end of the file:
// a comment may itself hold the record's signature. When the record leaves the count to a zip64
// record (0xFFFF), that one is read.
std::uint64_t declaredEntryCount(Bytes& in) {
  const std::uint64_t fileSize = in.size();
  // The end record has 22 fixed bytes and a comment of at most 65535, so it must start within this
  // tail.
  const std::uint64_t tail = std::min<std::uint64_t>(fileSize, 22 + 65535);
  std::vector<unsigned char> buf(tail);
  if (!in.readAt(fileSize - tail, buf.data(), buf.size())) return 0;
  auto isEnd = [&](std::size_t i) { return buf[i] == 'P' && buf[i + 1] == 'K' && buf[i + 2] == 5 && buf[i + 3] == 6; };
  std::size_t found = buf.size();
  // Runs backwards from the last offset that leaves room for a whole record. The condition tests
  // before it decrements, so the unsigned index stops at 0 without wrapping, and a file under 22
  // bytes skips the loop.
  for (std::size_t i = buf.size() >= 22 ? buf.size() - 22 + 1 : 0; i-- > 0;) {
    if (!isEnd(i)) continue;
    if (found == buf.size()) found = i;  // the last one, should none end the file exactly
    // The comment length is at offset 20 of the record. In a 100-byte file, a record at 68 with a
    // 10-byte comment fits, since 68 + 22 + 10 = 100.
    if (i + 22 + le16(&buf[i + 20]) == buf.size()) {
      found = i;
      break;
    }
  }
  if (found == buf.size()) return 0;
  const std::uint64_t count = le16(&buf[found + 10]);
  if (count != 0xFFFF) return count;
  // The zip64 locator stands just before the end record and points at the zip64 end record.
  const std::uint64_t at = fileSize - tail + found;
  std::array<unsigned char, 20> locator{};
  // The test for at < 20 comes first, as the subtraction would wrap around. From here on, a zip64
  // record that cannot be read leaves the answer at 65535, the count in the ordinary record.
  if (at < 20 || !in.readAt(at - 20, locator.data(), locator.size())) return count;
  if (!(locator[0] == 'P' && locator[1] == 'K' && locator[2] == 6 && locator[3] == 7)) return count;
  std::array<unsigned char, 56> record{};
  if (!in.readAt(le64(&locator[8]), record.data(), record.size())) return count;
  if (!(record[0] == 'P' && record[1] == 'K' && record[2] == 6 && record[3] == 6)) return count;
  return le64(&record[32]);
}

// Owns the open libzip entry and closes it on destruction. The book and entry names are references
// into the ZipArchive, used when a read fails.
class ZipStream final : public ByteSource {
public:
  ZipStream(zip_file_t* f, const std::string& book, const std::string& name)
      : file_(f), book_(book), name_(name) {}
  ~ZipStream() override { zip_fclose(file_); }
  std::size_t read(char* buffer, std::size_t capacity) override {
    // libzip returns 0 at the end of the entry, which is passed on as it is; a negative result
    // means that the data could not be unpacked.
    const zip_int64_t n = zip_fread(file_, buffer, capacity);
    if (n < 0) refuseBook(book_, FailureReason::Damaged, "部品 " + quotedText(name_) + " を展開できません");
    return static_cast<std::size_t>(n);
  }

private:
  zip_file_t* file_;
  const std::string& book_;
  const std::string& name_;
};

constexpr std::string_view kTooManyEntries = "部品の数が多すぎます";

class ZipArchive final : public Archive {
public:
  // Takes over `za`, and `bytes` when the zip is read from memory (they must stay where they are).
  ZipArchive(zip_t* za, std::string book, std::uint64_t archiveBytes, std::unique_ptr<std::string> bytes)
      : zip_(za), book_(std::move(book)), archiveBytes_(archiveBytes), bytes_(std::move(bytes)) {}
  // The destructor's body runs before the members are destroyed, so libzip lets go of the archive
  // while the buffer in bytes_ still exists.
  ~ZipArchive() override { zip_discard(zip_); }  // read-only: nothing to write back

  // Must run once, before entries are asked for. Being separate from the constructor, it can throw
  // while the object is already complete, and the destructor then still closes the zip.
  void readDirectory() {
    const zip_int64_t count = zip_get_num_entries(zip_, 0);
    if (count < 0) refuseBook(book_, FailureReason::Damaged, "ZIP の目録を読めません");
    // Checked before the reserve, so that a huge count cannot ask for memory. The count is
    // libzip's own here, while sniff tested the one declared in the end record.
    if (static_cast<std::uint64_t>(count) > kMaxEntries) refuseBook(book_, FailureReason::TooLarge, kTooManyEntries);
    entries_.reserve(static_cast<std::size_t>(count));
    for (zip_int64_t i = 0; i < count; ++i) {
      zip_stat_t st;
      zip_stat_init(&st);
      if (zip_stat_index(zip_, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
        refuseBook(book_, FailureReason::Damaged, "ZIP の目録を読めません");
      ArchiveEntry e;
      e.name = st.name;
      // A size that the directory does not give is recorded as 0. The stored size below is capped:
      // a claim of 5,000,000 bytes in a 40,000-byte archive becomes 40,000.
      e.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
      // The directory's word for the stored size is not taken beyond what the file holds, so
      // that the ratio check cannot be talked out of its work.
      e.storedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? std::min<std::uint64_t>(st.comp_size, archiveBytes_) : 0;
      if (st.valid & ZIP_STAT_COMP_METHOD)
        e.compression = st.comp_method == ZIP_CM_STORE     ? EntryCompression::Stored
                        : st.comp_method == ZIP_CM_DEFLATE ? EntryCompression::Deflated
                                                           : EntryCompression::Other;
      entries_.push_back(std::move(e));
    }
  }

  const std::string& bookName() const override { return book_; }
  std::size_t entryCount() const override { return entries_.size(); }
  const ArchiveEntry& entry(std::size_t index) const override { return entries_.at(index); }
  std::unique_ptr<ByteSource> open(std::size_t index) override {
    zip_file_t* f = zip_fopen_index(zip_, index, 0);
    if (!f) {
      // The error code sorts the failure: a missing or wrong password means a protected book, an
      // unsupported compression or encryption method is reported as unsupported compression, and
      // the rest counts as damage.
      const int code = zip_error_code_zip(zip_get_error(zip_));
      if (code == ZIP_ER_NOPASSWD || code == ZIP_ER_WRONGPASSWD)
        refuseBook(book_, FailureReason::Protected, "パスワードで保護されています");
      if (code == ZIP_ER_COMPNOTSUPP || code == ZIP_ER_ENCRNOTSUPP)
        unsupportedCompression(book_, entries_[index].name);
      refuseBook(book_, FailureReason::Damaged, "部品 " + quotedText(entries_[index].name) + " を開けません");
    }
    return std::make_unique<ZipStream>(f, book_, entries_[index].name);
  }

private:
  zip_t* zip_;
  std::string book_;
  std::uint64_t archiveBytes_;
  std::unique_ptr<std::string> bytes_;
  std::vector<ArchiveEntry> entries_;
};

class MemoryArchive final : public Archive {
public:
  MemoryArchive(std::vector<std::pair<std::string, std::string>> entries, std::string book)
      : data_(std::move(entries)), book_(std::move(book)) {
    // Applies the same entry limit as for zips before the entry list is built.
    if (data_.size() > kMaxEntries) refuseBook(book_, FailureReason::TooLarge, kTooManyEntries);
    // The bytes are held unpacked, so both sizes are the same.
    for (const auto& [name, bytes] : data_) entries_.push_back({name, bytes.size(), bytes.size()});
  }
  const std::string& bookName() const override { return book_; }
  std::size_t entryCount() const override { return entries_.size(); }
  const ArchiveEntry& entry(std::size_t index) const override { return entries_.at(index); }
  std::unique_ptr<ByteSource> open(std::size_t index) override {
    return memorySource(data_.at(index).second);
  }

private:
  std::vector<std::pair<std::string, std::string>> data_;
  std::vector<ArchiveEntry> entries_;
  std::string book_;
};

// Reads the file from its start through a stream of its own, so several can be open on one archive
// independently.
class FileStream final : public ByteSource {
public:
  FileStream(const std::filesystem::path& file, const std::string& book) : in_(file, std::ios::binary), book_(book) {
    if (!in_) refuseBook(book_, FailureReason::Unreadable, "ファイルを読み取れません");
  }
  std::size_t read(char* buffer, std::size_t capacity) override {
    in_.read(buffer, static_cast<std::streamsize>(capacity));
    // Reaching the end also sets the fail state, so testing that would turn the last short read
    // into an error. Just bad() is tested, and a read after the end returns 0.
    if (in_.bad()) refuseBook(book_, FailureReason::Unreadable, "ファイルを読み取れません");
    return static_cast<std::size_t>(in_.gcount());
  }

private:
  std::ifstream in_;
  const std::string& book_;
};

// Presents one plain file as an archive. The index is ignored, since there is a single entry, and
// the file is opened again for each stream.
class FlatFileArchive final : public Archive {
public:
  FlatFileArchive(std::filesystem::path file, std::string book, std::uint64_t size)
      : file_(std::move(file)), book_(std::move(book)), entry_{"content.xml", size, size} {}
  const std::string& bookName() const override { return book_; }
  std::size_t entryCount() const override { return 1; }
  const ArchiveEntry& entry(std::size_t) const override { return entry_; }
  std::unique_ptr<ByteSource> open(std::size_t) override { return std::make_unique<FileStream>(file_, book_); }

private:
  std::filesystem::path file_;
  std::string book_;
  ArchiveEntry entry_;
};

// What the first bytes and the end record tell before libzip reads the directory: an empty file,
// a compound file (a password-protected workbook, an .xls), something that is not a zip, a zip
// that declares too many entries.
void sniff(Bytes& in, const std::string& book) {
  const std::uint64_t size = in.size();
  if (size == 0) refuseBook(book, FailureReason::NotWorkbook, "空のファイルです");
  std::array<unsigned char, 8> magic{};
  // A file shorter than 8 bytes is read as far as it goes and the rest of the array stays zero.
  if (!in.readAt(0, magic.data(), static_cast<std::size_t>(std::min<std::uint64_t>(8, size))))
    refuseBook(book, FailureReason::Unreadable, "ファイルを読み取れません");
  static constexpr std::array<unsigned char, 8> kOle2 = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  if (size >= 8 && magic == kOle2) {
    // The cases need no break, because refuseBook throws in each of them.
    switch (classifyOle2(in)) {
      case Ole2Kind::Encrypted: refuseBook(book, FailureReason::Protected, "パスワードで保護されています");
      case Ole2Kind::OldWorkbook:
        refuseBook(book, FailureReason::NotWorkbook,
                   "Excel 97-2003 形式（.xls）のブックです。.xlsx 形式で保存し直してください");
      case Ole2Kind::Other:
        refuseBook(book, FailureReason::NotWorkbook, "ZIP 形式ではありません（OLE2 形式のファイルです）");
    }
  }
  if (size < 4 || magic[0] != 'P' || magic[1] != 'K') refuseBook(book, FailureReason::NotWorkbook, "ZIP 形式ではありません");
  // Done before libzip sees the file, so a directory that declares too many entries is not loaded
  // first.
  if (declaredEntryCount(in) > kMaxEntries) refuseBook(book, FailureReason::TooLarge, kTooManyEntries);
}

// Opens the zip that `source` reads (taking it over, also when the open fails).
std::unique_ptr<Archive> openZip(zip_source_t* source, const std::string& book, std::uint64_t size,
                                 std::unique_ptr<std::string> bytes) {
  zip_error_t error;
  zip_error_init(&error);
  zip_t* za = zip_open_from_source(source, ZIP_RDONLY, &error);
  // The code is copied out before zip_error_fini releases the error object.
  const int err = zip_error_code_zip(&error);
  zip_error_fini(&error);
  if (!za) {
    // After a failed open the source still belongs to the caller and must be freed here; after a
    // successful one the zip owns it.
    zip_source_free(source);
    // The file starts like a zip, so a missing or broken directory means a damaged one.
    if (err == ZIP_ER_NOZIP) refuseBook(book, FailureReason::Damaged, "ZIP の目録が見つかりません");
    if (err == ZIP_ER_OPEN || err == ZIP_ER_READ) refuseBook(book, FailureReason::Unreadable, "ファイルを読み取れません");
    if (err == ZIP_ER_MEMORY) refuseBook(book, FailureReason::TooLarge, "ZIP の目録を読み込めません");
    refuseBook(book, FailureReason::Damaged, "ZIP の目録が正しくありません");
  }
  // Moving the pointer leaves the string at its address, so the buffer libzip reads from stays
  // valid. From here on the archive closes the zip if readDirectory throws.
  auto archive = std::make_unique<ZipArchive>(za, book, size, std::move(bytes));
  archive->readDirectory();
  return archive;
}

}  // namespace

std::unique_ptr<Archive> openWorkbookFile(const std::filesystem::path& file) {
  const std::string book = pathText(file);
  requireRegularFile(file);
  std::error_code ec;
  const std::uint64_t size = std::filesystem::file_size(file, ec);
  if (ec) refuseBook(book, FailureReason::Unreadable, "ファイルを読み取れません");
  {
    // The inner block closes this stream before libzip opens the file for itself.
    FileBytes in(file, size);
    if (!in.good()) refuseBook(book, FailureReason::Unreadable, "ファイルを読み取れません");
    sniff(in, book);
  }
  zip_error_t error;
  zip_error_init(&error);
  // Start 0 and length -1 cover the whole file.
  zip_source_t* source = zip_source_file_create(file.c_str(), 0, -1, &error);
  zip_error_fini(&error);
  if (!source) refuseBook(book, FailureReason::Unreadable, "ファイルを読み取れません");
  return openZip(source, book, size, nullptr);
}

std::unique_ptr<Archive> openWorkbookBytes(std::string bytes, std::string bookName) {
  // The string goes on the heap because libzip keeps a pointer to its characters. Moving a short
  // std::string itself could change their address.
  auto owned = std::make_unique<std::string>(std::move(bytes));
  {
    BufferBytes in(*owned);
    sniff(in, bookName);
  }
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer, which remains owned by the string.
  zip_source_t* source = zip_source_buffer_create(owned->data(), owned->size(), 0, &error);
  zip_error_fini(&error);
  if (!source) refuseBook(bookName, FailureReason::TooLarge, "ZIP の目録を読み込めません");
  // Read before the pointer is moved away in the call below.
  const std::uint64_t size = owned->size();
  return openZip(source, bookName, size, std::move(owned));
}

std::unique_ptr<Archive> openFlatFile(const std::filesystem::path& file) {
  std::string book = pathText(file);
  requireRegularFile(file);
  std::error_code ec;
  const std::uint64_t size = std::filesystem::file_size(file, ec);
  if (ec) refuseBook(book, FailureReason::Unreadable, "ファイルを読み取れません");
  // The content is not looked at beyond this; a file that cannot be read shows up when its entry
  // is opened.
  if (size == 0) refuseBook(book, FailureReason::NotWorkbook, "空のファイルです");
  return std::make_unique<FlatFileArchive>(file, std::move(book), size);
}

std::unique_ptr<Archive> openFlatBytes(std::string bytes, std::string bookName) {
  if (bytes.empty()) refuseBook(bookName, FailureReason::NotWorkbook, "空のファイルです");
  // Uses the same entry name as FlatFileArchive, so a reader finds the document under one name in
  // both cases.
  return memoryArchive({{"content.xml", std::move(bytes)}}, std::move(bookName));
}

std::unique_ptr<Archive> memoryArchive(std::vector<std::pair<std::string, std::string>> entries,
                                       std::string bookName) {
  return std::make_unique<MemoryArchive>(std::move(entries), std::move(bookName));
}

}  // namespace hk
