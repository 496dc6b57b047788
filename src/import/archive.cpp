#include "import/archive.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <system_error>

#include "data/failure.h"

namespace hk {

std::string pathText(const std::filesystem::path& file) {
  const std::u8string s = file.u8string();
  return std::string(s.begin(), s.end());
}

void refuseBook(const std::string& bookName, std::string_view reason) {
  std::string detail = bookName;
  detail += " はブックとして読み込めません: ";
  detail += reason;
  throw Failure(FailureNumber::WorkbookUnreadable, std::move(detail));
}

namespace {

std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

bool readAt(std::ifstream& in, std::uint64_t offset, unsigned char* out, std::size_t n) {
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
  return in.gcount() == static_cast<std::streamsize>(n);
}

// An OLE2 compound file is what Excel writes for a password-protected workbook (the encrypted
// package sits in streams "EncryptionInfo" and "EncryptedPackage") and for the old .xls format
// (a stream "Workbook" or "Book"). Walking the directory tells the two apart.
enum class Ole2Kind { Encrypted, OldWorkbook, Other };

Ole2Kind classifyOle2(std::ifstream& in) {
  std::array<unsigned char, 512> header{};
  if (!readAt(in, 0, header.data(), header.size())) return Ole2Kind::Other;
  const unsigned shift = le16(&header[0x1E]);
  if (shift != 9 && shift != 12) return Ole2Kind::Other;
  const std::size_t sectorSize = std::size_t(1) << shift;
  const std::size_t perFatSector = sectorSize / 4;
  std::vector<unsigned char> sector(sectorSize);
  bool sawWorkbook = false;
  std::uint32_t sect = le32(&header[0x30]);
  for (int walked = 0; walked < 256 && sect < 0xFFFFFFFAu; ++walked) {
    if (!readAt(in, (std::uint64_t(sect) + 1) << shift, sector.data(), sectorSize)) break;
    for (std::size_t e = 0; e + 128 <= sectorSize; e += 128) {
      const unsigned char* entry = &sector[e];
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
    const std::size_t fatIndex = sect / perFatSector;
    if (fatIndex >= 109) break;
    const std::uint32_t fatSector = le32(&header[0x4C + 4 * fatIndex]);
    std::array<unsigned char, 4> next{};
    if (!readAt(in, ((std::uint64_t(fatSector) + 1) << shift) + 4 * (sect % perFatSector),
                next.data(), 4))
      break;
    sect = le32(next.data());
  }
  return sawWorkbook ? Ole2Kind::OldWorkbook : Ole2Kind::Other;
}

// The entry count the zip's end record declares, checked before libzip reads the directory.
std::uint64_t declaredEntryCount(std::ifstream& in, std::uint64_t fileSize) {
  const std::uint64_t tail = std::min<std::uint64_t>(fileSize, 22 + 65535);
  std::vector<unsigned char> buf(tail);
  if (!readAt(in, fileSize - tail, buf.data(), buf.size())) return 0;
  for (std::size_t i = buf.size() >= 22 ? buf.size() - 22 + 1 : 0; i-- > 0;) {
    if (buf[i] == 'P' && buf[i + 1] == 'K' && buf[i + 2] == 5 && buf[i + 3] == 6)
      return le16(&buf[i + 10]);
  }
  return 0;
}

class ZipStream final : public EntryStream {
public:
  ZipStream(zip_file_t* f, const std::string& book, const std::string& name)
      : file_(f), book_(book), name_(name) {}
  ~ZipStream() override { zip_fclose(file_); }
  std::size_t read(char* buffer, std::size_t capacity) override {
    const zip_int64_t n = zip_fread(file_, buffer, capacity);
    if (n < 0) refuseBook(book_, "壊れています: 部品 " + name_ + " を展開できません");
    return static_cast<std::size_t>(n);
  }

private:
  zip_file_t* file_;
  const std::string& book_;
  const std::string& name_;
};

class ZipArchive final : public Archive {
public:
  ZipArchive(zip_t* za, std::string book) : zip_(za), book_(std::move(book)) {
    const zip_int64_t count = zip_get_num_entries(zip_, 0);
    if (count < 0) refuseBook(book_, "壊れています: ZIP の目録を読めません");
    if (static_cast<std::uint64_t>(count) > kMaxEntries)
      refuseBook(book_, "大きすぎます: 部品の数が多すぎます");
    entries_.reserve(static_cast<std::size_t>(count));
    for (zip_int64_t i = 0; i < count; ++i) {
      zip_stat_t st;
      zip_stat_init(&st);
      if (zip_stat_index(zip_, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
        refuseBook(book_, "壊れています: ZIP の目録を読めません");
      ArchiveEntry e;
      e.name = st.name;
      e.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
      e.storedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
      entries_.push_back(std::move(e));
    }
  }
  ~ZipArchive() override { zip_discard(zip_); }  // read-only: nothing to write back

  const std::string& bookName() const override { return book_; }
  std::size_t entryCount() const override { return entries_.size(); }
  const ArchiveEntry& entry(std::size_t index) const override { return entries_.at(index); }
  std::unique_ptr<EntryStream> open(std::size_t index) override {
    zip_file_t* f = zip_fopen_index(zip_, index, 0);
    if (!f) {
      const int code = zip_error_code_zip(zip_get_error(zip_));
      if (code == ZIP_ER_NOPASSWD || code == ZIP_ER_WRONGPASSWD)
        refuseBook(book_, "パスワードで保護されています");
      if (code == ZIP_ER_COMPNOTSUPP || code == ZIP_ER_ENCRNOTSUPP)
        refuseBook(book_, "壊れています: 部品 " + entries_[index].name + " の圧縮方式に対応していません");
      refuseBook(book_, "壊れています: 部品 " + entries_[index].name + " を開けません");
    }
    return std::make_unique<ZipStream>(f, book_, entries_[index].name);
  }

private:
  zip_t* zip_;
  std::string book_;
  std::vector<ArchiveEntry> entries_;
};

class MemoryStream final : public EntryStream {
public:
  explicit MemoryStream(std::string_view data) : data_(data) {}
  std::size_t read(char* buffer, std::size_t capacity) override {
    const std::size_t n = std::min(capacity, data_.size());
    std::memcpy(buffer, data_.data(), n);
    data_.remove_prefix(n);
    return n;
  }

private:
  std::string_view data_;
};

class MemoryArchive final : public Archive {
public:
  MemoryArchive(std::vector<std::pair<std::string, std::string>> entries, std::string book)
      : data_(std::move(entries)), book_(std::move(book)) {
    if (data_.size() > kMaxEntries) refuseBook(book_, "大きすぎます: 部品の数が多すぎます");
    for (const auto& [name, bytes] : data_) entries_.push_back({name, bytes.size(), bytes.size()});
  }
  const std::string& bookName() const override { return book_; }
  std::size_t entryCount() const override { return entries_.size(); }
  const ArchiveEntry& entry(std::size_t index) const override { return entries_.at(index); }
  std::unique_ptr<EntryStream> open(std::size_t index) override {
    return std::make_unique<MemoryStream>(data_.at(index).second);
  }

private:
  std::vector<std::pair<std::string, std::string>> data_;
  std::vector<ArchiveEntry> entries_;
  std::string book_;
};

}  // namespace

std::unique_ptr<Archive> openWorkbookFile(const std::filesystem::path& file) {
  const std::string book = pathText(file);
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (!std::filesystem::exists(status)) throw Failure(FailureNumber::FileNotFound, book);
  if (!std::filesystem::is_regular_file(status))
    throw Failure(FailureNumber::FileNotFound, book + "（通常のファイルではありません）");
  const std::uint64_t size = std::filesystem::file_size(file, ec);
  if (ec) refuseBook(book, "ファイルを読み取れません");
  if (size == 0) refuseBook(book, "空のファイルです");

  {
    std::ifstream in(file, std::ios::binary);
    if (!in) refuseBook(book, "ファイルを読み取れません");
    std::array<unsigned char, 8> magic{};
    const bool full = readAt(in, 0, magic.data(), std::min<std::size_t>(8, size));
    static constexpr std::array<unsigned char, 8> kOle2 = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    if (!full) refuseBook(book, "ファイルを読み取れません");
    if (size >= 8 && magic == kOle2) {
      switch (classifyOle2(in)) {
        case Ole2Kind::Encrypted: refuseBook(book, "パスワードで保護されています");
        case Ole2Kind::OldWorkbook:
          refuseBook(book, "Excel 97-2003 形式（.xls）のブックです。.xlsx 形式で保存し直してください");
        case Ole2Kind::Other: refuseBook(book, "ZIP 形式ではありません（OLE2 形式のファイルです）");
      }
    }
    if (size < 4 || magic[0] != 'P' || magic[1] != 'K') refuseBook(book, "ZIP 形式ではありません");
    if (declaredEntryCount(in, size) > kMaxEntries) refuseBook(book, "大きすぎます: 部品の数が多すぎます");
  }

  int err = 0;
  zip_t* za = zip_open(file.c_str(), ZIP_RDONLY, &err);
  if (!za) {
    // The file starts like a zip, so a missing or broken directory means a damaged one.
    if (err == ZIP_ER_NOZIP) refuseBook(book, "壊れています: ZIP の目録が見つかりません");
    if (err == ZIP_ER_OPEN || err == ZIP_ER_READ) refuseBook(book, "ファイルを読み取れません");
    if (err == ZIP_ER_MEMORY) refuseBook(book, "大きすぎます: ZIP の目録を読み込めません");
    refuseBook(book, "壊れています: ZIP の目録が正しくありません");
  }
  try {
    return std::make_unique<ZipArchive>(za, book);
  } catch (...) {
    // ZipArchive's destructor does not run when its constructor throws.
    zip_discard(za);
    throw;
  }
}

std::unique_ptr<Archive> memoryArchive(std::vector<std::pair<std::string, std::string>> entries,
                                       std::string bookName) {
  return std::make_unique<MemoryArchive>(std::move(entries), std::move(bookName));
}

}  // namespace hk
