// Opening the workbook file: what is not a workbook, and the zip's own limits, each with its message.

#include <gtest/gtest.h>

#include <zip.h>

#include <fstream>
#include <functional>

#include "data/failure.h"
#include "data/text.h"
#include "import/archive.h"
#include "import/xlsx_workbook.h"
#include "support/failures.h"
#include "support/workbook_builder.h"

namespace hk {
namespace {

using test::failureOf;

// Hands missing, damaged, foreign, oversized and unusual files to openWorkbookFile and
// XlsxWorkbook, and compares either the whole failure message or a cell that must still read. Each
// test works in a TempFolder of its own; several build a good workbook with writeZip, read its
// bytes back, patch them and write them again. The patches rely on field offsets of the zip
// format, so the order of build, patch and rewrite matters. Some failures come on opening and
// others only from readCells, which is why the lambda given to failureOf holds just the step
// expected to fail.
void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

// Binary mode and a stream-buffer iterator keep every byte, white space and line ends included, so
// offsets found in the string are offsets in the file.
std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A compound file of three 512-byte sectors: header, FAT, and a directory holding the root and
// one stream of the given name.
std::string ole2With(const std::u16string& streamName) {
  // Sector n starts at (n + 1) * 512, as the header takes the first 512 bytes: the FAT (sector 0)
  // is at 512, the directory (sector 1) at 1024.
  std::string f(512 * 3, '\0');
  const unsigned char magic[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  for (int i = 0; i < 8; ++i) f[std::size_t(i)] = char(magic[i]);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) f[at + std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
  };
  f[0x1A] = 0x3E;  // minor version
  f[0x1C] = char(0xFE);
  f[0x1D] = char(0xFF);
  f[0x1E] = 9;  // 512-byte sectors
  f[0x20] = 6;
  put32(0x2C, 1);  // one FAT sector
  put32(0x30, 1);  // the directory starts at sector 1
  // The header's 109 FAT slots run from 0x4C to 0x4C + 436 = 512, its very end. All are marked
  // free first; the next line then claims the first, so the two cannot be swapped.
  for (std::size_t i = 0; i < 109; ++i) put32(0x4C + 4 * i, 0xFFFFFFFF);
  put32(0x4C, 0);             // the FAT is sector 0
  put32(512, 0xFFFFFFFD);     // sector 0: FAT
  put32(512 + 4, 0xFFFFFFFE); // sector 1: end of the directory's chain
  auto entry = [&](std::size_t at, const std::u16string& name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
      f[at + 2 * i] = char(name[i] & 0xFF);
      f[at + 2 * i + 1] = char(name[i] >> 8);
    }
    // The length is in bytes and counts the terminating zero: "Root Entry" has 10 units, so (10 +
    // 1) * 2 = 22.
    f[at + 0x40] = char((name.size() + 1) * 2);
  };
  entry(1024, u"Root Entry");
  // Directory entries are 128 bytes long, so the stream's entry follows the root's at 1152. The
  // three compound-file cases differ in this name alone.
  entry(1024 + 128, streamName);
  return f;
}

const std::string kUnreadable = "エラー 1004: ブックを読み込めません。 ";

TEST(Archive, FilesThatAreNoWorkbook) {
  test::TempFolder dir;
  const auto path = dir / "データＣ.xlsx";
  const std::string p = pathText(path);
  struct Case {
    const char* label;
    // Run inside the loop rather than while the table is built, because all cases share one path
    // and would overwrite each other.
    std::function<void()> make;
    std::string message;
  };
  const Case cases[] = {
      {"missing", [] {}, "エラー 53: ファイルが見つかりません。 " + p},
      {"a folder", [&] { std::filesystem::create_directory(path); },
       "エラー 53: ファイルが見つかりません。 " + p + "（通常のファイルではありません）"},
      {"empty", [&] { writeBytes(path, ""); }, kUnreadable + p + " はブックとして読み込めません: 空のファイルです"},
      {"text", [&] { writeBytes(path, "title,unit\n1,2\n"); }, kUnreadable + p + " はブックとして読み込めません: ZIP 形式ではありません"},
      {"password", [&] { writeBytes(path, ole2With(u"EncryptedPackage")); },
       kUnreadable + p + " はブックとして読み込めません: パスワードで保護されています"},
      {"old format", [&] { writeBytes(path, ole2With(u"Workbook")); },
       kUnreadable + p + " はブックとして読み込めません: Excel 97-2003 形式（.xls）のブックです。.xlsx 形式で保存し直してください"},
      {"other compound file", [&] { writeBytes(path, ole2With(u"WordDocument")); },
       kUnreadable + p + " はブックとして読み込めません: ZIP 形式ではありません（OLE2 形式のファイルです）"},
      {"truncated zip", [&] {
         test::writeZip(path, test::minimalWorkbook({{"S", {}}}));
         const std::string bytes = readBytes(path);
         // Cuts the 22-byte end record and 8 bytes of the directory before it, so no end record is
         // left to find.
         writeBytes(path, bytes.substr(0, bytes.size() - 30));
       },
       kUnreadable + p + " はブックとして読み込めません: 壊れています: ZIP の目録が見つかりません"},
      {"zip of something else", [&] { test::writeZip(path, {{"word/document.xml", "<w/>"}}); },
       kUnreadable + p + " はブックとして読み込めません: Excel のブック（.xlsx）ではありません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The folder case leaves a directory at this path, which would stop the next case from writing
    // a file there. remove_all accepts a path that does not exist, as on the first round.
    std::filesystem::remove_all(path);
    c.make();
    EXPECT_EQ(failureOf([&] { XlsxWorkbook wb(openWorkbookFile(path)); }), c.message);
  }
}

TEST(Archive, AZipBombIsRefusedBeforeItIsInflated) {
  test::TempFolder dir;
  const auto path = dir / "bomb.xlsx";
  test::Parts parts = test::minimalWorkbook({{"S", {}}});
  // 20u << 20 is 20,971,520 spaces, which deflate packs at close to its limit of about 1000 to 1.
  // The XML stays well-formed, so only the ratio is wrong with it.
  test::setPart(parts, "xl/worksheets/sheet1.xml",
                "<worksheet xmlns=\"" + std::string(test::kMainNs) + "\">" + std::string(20u << 20, ' ') + "</worksheet>");
  test::writeZip(path, parts);
  XlsxWorkbook wb(openWorkbookFile(path));
  // Taken after the workbook is built, so that parts inflated on opening do not count towards what
  // readCells inflates.
  const std::uint64_t before = wb.inflatedBytes();
  EXPECT_EQ(failureOf([&] { wb.readCells(wb.worksheet(u"S")); }),
            kUnreadable + pathText(path) + " はブックとして読み込めません: 大きすぎます: 部品 xl/worksheets/sheet1.xml の圧縮率が異常です");
  EXPECT_LT(wb.inflatedBytes() - before, 4096u);  // the small styles part, none of the sheet
}

TEST(Archive, TooManyEntriesAreRefusedFromTheEndRecord) {
  test::TempFolder dir;
  const auto path = dir / "many.xlsx";
  test::Parts parts;
  // The bound is inclusive, which makes 10,001 entries. That still fits the end record's 16-bit
  // count. None of them is a workbook part, so the count has to be refused before the contents are
  // looked at.
  for (int i = 0; i <= 10000; ++i) parts.emplace_back("e/" + std::to_string(i), "");
  test::writeZip(path, parts, test::Compression::Store);
  EXPECT_EQ(failureOf([&] { openWorkbookFile(path); }),
            kUnreadable + pathText(path) + " はブックとして読み込めません: 大きすぎます: 部品の数が多すぎます");
}

TEST(Archive, ACorruptedEntryIsDamaged) {
  test::TempFolder dir;
  const auto path = dir / "crc.xlsx";
  // Stored, not deflated, so the XML stands in the file as plain text and can be searched and
  // patched.
  test::writeZip(path, test::minimalWorkbook({{"S", {}}}), test::Compression::Store);
  std::string bytes = readBytes(path);
  const auto at = bytes.find("Target=\"worksheets/sheet1.xml\"");
  ASSERT_NE(at, std::string::npos);
  // Target=" is 8 characters long, so this is the w of worksheets. One byte replaces one byte, and
  // all offsets in the zip stay right.
  bytes[at + 8] = 'W';  // still well-formed XML, but no longer what the checksum says
  writeBytes(path, bytes);
  EXPECT_EQ(failureOf([&] { XlsxWorkbook wb(openWorkbookFile(path)); }),
            kUnreadable + pathText(path) + " はブックとして読み込めません: 壊れています: 部品 xl/_rels/workbook.xml.rels を展開できません");
}

TEST(Archive, AnEncryptedZipEntryNeedsAPassword) {
  test::TempFolder dir;
  const auto path = dir / "locked.xlsx";
  test::Parts parts = test::minimalWorkbook({{"S", {}}});
  int err = 0;
  zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(za, nullptr);
  for (const auto& [name, data] : parts) {
    // With a last argument of 0 libzip neither copies nor frees the buffer. It is read in
    // zip_close, so parts must live and stay unchanged until then.
    const zip_int64_t i = zip_file_add(za, name.c_str(), zip_source_buffer(za, data.data(), data.size(), 0), 0);
    ASSERT_GE(i, 0);
    if (zip_file_set_encryption(za, zip_uint64_t(i), ZIP_EM_AES_256, "secret") != 0) {
      // Gives up the archive without writing it; the handle must not be used afterwards.
      zip_discard(za);
      GTEST_SKIP() << "libzip without encryption";
    }
  }
  ASSERT_EQ(zip_close(za), 0);
  EXPECT_EQ(failureOf([&] { XlsxWorkbook wb(openWorkbookFile(path)); }),
            kUnreadable + pathText(path) + " はブックとして読み込めません: パスワードで保護されています");
}

// The end record of a zip without a comment: the last 22 bytes.
constexpr std::size_t kEndRecord = 22;

void put16(std::string& b, std::size_t at, std::uint16_t v) {
  b[at] = char(v & 0xFF);
  b[at + 1] = char(v >> 8);
}

// The low bytes of v in little-endian order: le(20000, 2) gives 20 4E, as 20000 is 0x4E20. More
// than 8 bytes would shift past the width of v.
std::string le(std::uint64_t v, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
  return out;
}

TEST(Archive, TheEndRecordIsTheOneThatEndsTheFile) {
  test::TempFolder dir;
  const auto path = dir / "end.xlsx";
  test::writeZip(path, test::minimalWorkbook({{"S", {test::number("A1", "1")}}}));
  const std::string plain = readBytes(path);
  const std::string end = plain.substr(plain.size() - kEndRecord);
  // The total count sits at offset 10, low byte first. Without the casts a byte above 0x7F could
  // be sign-extended and spoil the sum.
  const std::uint64_t entries = std::uint8_t(end[10]) | std::uint8_t(end[11]) << 8;
  const std::string directory = end.substr(12, 8);  // its size and offset

  // A comment that holds an end record of its own, declaring 20,000 entries.
  std::string commented = plain;
  // The decoy's own comment length is 0, so it would end 4 bytes before the file does, because of
  // "tail". The real record, with a comment of 22 + 4 = 26 bytes, ends exactly at the end.
  const std::string decoy = "PK\x05\x06" + std::string(6, '\0') + le(20000, 2) + std::string(10, '\0') + "tail";
  // The comment length is the record's last field, so it has to be patched before the decoy is
  // appended and moves the end.
  put16(commented, commented.size() - 2, std::uint16_t(decoy.size()));
  commented += decoy;

  // A zip64 end record and its locator before the classic one, which leaves the counts to them.
  std::string zip64 = plain.substr(0, plain.size() - kEndRecord);
  const std::uint64_t at = zip64.size();
  // The record is 56 bytes; its size field leaves out the first 12, hence 44. The directory size
  // is put together from two bytes, which holds for a directory under 64 KiB.
  zip64 += "PK\x06\x06" + le(44, 8) + le(45, 2) + le(45, 2) + le(0, 4) + le(0, 4) + le(entries, 8) + le(entries, 8) +
           le(std::uint8_t(directory[0]) | std::uint8_t(directory[1]) << 8, 8) +
           le(std::uint32_t(std::uint8_t(directory[4]) | std::uint8_t(directory[5]) << 8 | std::uint8_t(directory[6]) << 16 |
                            std::uint32_t(std::uint8_t(directory[7])) << 24),
              8);
  zip64 += "PK\x06\x07" + le(0, 4) + le(at, 8) + le(1, 4);
  std::string classic = end;
  // 0xFFFF in both counts sends the reader to the zip64 record. Size and offset keep their real
  // values.
  put16(classic, 8, 0xFFFF);
  put16(classic, 10, 0xFFFF);
  zip64 += classic;

  for (const auto& [label, bytes] : {std::pair{"comment with a signature", commented}, std::pair{"zip64 counts", zip64}}) {
    SCOPED_TRACE(label);
    writeBytes(path, bytes);
    XlsxWorkbook wb(openWorkbookFile(path));
    EXPECT_EQ(wb.readCells(wb.worksheet(u"S")).at(1, 1), Value::number(1));
  }
}

TEST(Archive, OnlyStoredAndDeflatedPartsAreInflated) {
  test::TempFolder dir;
  const auto path = dir / "bzip2.xlsx";
  test::writeZip(path, test::minimalWorkbook({{"S", {}}}), test::Compression::Store);
  std::string bytes = readBytes(path);
  // The sheet's directory entry says bzip2 (12) and a stored size far past the end of the file.
  const std::string name = "xl/worksheets/sheet1.xml";
  // The directory follows all the parts, so the last occurrence of the name is in the sheet's
  // directory entry; searching back from there finds that entry's signature.
  const auto central = bytes.rfind("PK\x01\x02", bytes.rfind(name));
  ASSERT_NE(central, std::string::npos);
  put16(bytes, central + 10, 12);
  bytes.replace(central + 20, 4, le(100u << 20, 4));
  writeBytes(path, bytes);
  // Opening must succeed: the sheet's compression method matters only once the sheet is read.
  XlsxWorkbook wb(openWorkbookFile(path));
  EXPECT_EQ(failureOf([&] { wb.readCells(wb.worksheet(u"S")); }),
            kUnreadable + pathText(path) + " はブックとして読み込めません: 対応していない圧縮方式です（部品 xl/worksheets/sheet1.xml）");
  EXPECT_EQ(test::failureFrom([&] { wb.readCells(wb.worksheet(u"S")); })->reason(), FailureReason::UnsupportedCompression);
}

TEST(Archive, AReadOnlyFileOpens) {
  test::TempFolder dir;
  const auto path = dir / "ro.xlsx";
  test::writeZip(path, test::minimalWorkbook({{"S", {test::number("A1", "1")}}}));
  // With read permission alone, an open that also asks to write is refused to an ordinary user.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  XlsxWorkbook wb(openWorkbookFile(path));
  EXPECT_EQ(wb.readCells(wb.worksheet(u"S")).at(1, 1), Value::number(1));
}

}  // namespace
}  // namespace hk
