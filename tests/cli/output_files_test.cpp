// The output writer: what it refuses to write over, the system's failures in Japanese, all
// outputs or none, and nothing left behind.
#include "cli/output_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "data/failure.h"

namespace hk {
namespace {

namespace fs = std::filesystem;

// Runs writeOutputs on real files in a fresh temporary folder and checks three things after each
// attempt: the report thrown, the bytes of the files, and the names left in the folder. Failures
// that a real disk would not give on demand are injected by replacing single functions in an
// OutputCalls. The input CSV made in SetUp is handed over as the input of every write, so each
// test also runs under the rule that an input is not overwritten.
class OutputFilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "hakohige-outputs-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer, and name holds the real
    // folder only after the call.
    ASSERT_NE(::mkdtemp(name.data()), nullptr);
    dir_ = name;
    input_ = dir_ / "2組.csv";
    put(input_, "a\n1\n");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before anything reads it.
  static void put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
  // A file that cannot be opened also reads as "", so tests compare with text that is not empty.
  static std::string get(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Every name in the folder, so that a test sees what was left behind.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
    // A directory is listed in no fixed order. Sorting by bytes puts ASCII names before Japanese
    // ones, as the expected lists have them.
    std::sort(out.begin(), out.end());
    return out;
  }
  // The report of the failure that writing `outputs` throws, or "" when none.
  std::string failureOf(const std::vector<OutputFile>& outputs, const OutputCalls& calls = systemOutputCalls()) {
    // Every Failure must carry number 75, whatever its text. An exception of another type is not
    // caught here and fails the test.
    try {
      writeOutputs(outputs, {input_}, calls);
    } catch (const Failure& f) {
      EXPECT_EQ(f.number(), 75);
      return f.report();
    }
    return "";
  }

  fs::path dir_;
  fs::path input_;
};

TEST_F(OutputFilesTest, AnInputOrASpecialFileIsNeverWrittenOver) {
  const std::string d = dir_.string();
  // The link and the "/./" path below name the input by other spellings, so comparing path texts
  // would not recognise it. Opening a FIFO for writing can block until a reader comes, so its type
  // has to be found out before it is opened.
  fs::create_symlink(input_, dir_ / "図.svg");
  ::mkfifo((dir_ / "plot.png").c_str(), 0644);
  fs::create_directory(dir_ / "folder.pdf");
  struct Case {
    const char* label;
    fs::path output;
    std::string report;
  };
  // Each report has two lines: what went wrong, with the path as the caller spelled it, then what
  // to do about it.
  const Case cases[] = {
      {"the input itself", input_,
       "エラー 75: ファイルに書き込めません。 " + d + "/2組.csv（入力のファイルと同じです）\n"
       "書き出すファイル「2組.csv」（フォルダー「" + d + "」）は読み込むファイルと同じなので、別の名前を指定してください。"},
      {"the input by another way", dir_ / "." / "2組.csv",
       "エラー 75: ファイルに書き込めません。 " + d + "/./2組.csv（入力のファイルと同じです）\n"
       "書き出すファイル「2組.csv」（フォルダー「" + d + "/.」）は読み込むファイルと同じなので、別の名前を指定してください。"},
      {"a link to the input", dir_ / "図.svg",
       "エラー 75: ファイルに書き込めません。 " + d + "/図.svg（入力のファイルと同じです）\n"
       "書き出すファイル「図.svg」（フォルダー「" + d + "」）は読み込むファイルと同じなので、別の名前を指定してください。"},
      {"a FIFO", dir_ / "plot.png",
       "エラー 75: ファイルに書き込めません。 " + d + "/plot.png（普通のファイルではありません）\n"
       "「plot.png」（フォルダー「" + d + "」）はフォルダーや特別なファイルなので、書き出すファイルには別の名前を指定してください。"},
      {"a folder", dir_ / "folder.pdf",
       "エラー 75: ファイルに書き込めません。 " + d + "/folder.pdf（普通のファイルではありません）\n"
       "「folder.pdf」（フォルダー「" + d + "」）はフォルダーや特別なファイルなので、書き出すファイルには別の名前を指定してください。"},
      {"a missing folder", dir_ / "無い" / "t.png",
       "エラー 75: ファイルに書き込めません。 " + d + "/無い/t.png（フォルダーがありません）\n"
       "フォルダー「" + d + "/無い」が見つからないので、名前を確かめるか、先にフォルダーを作ってください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(failureOf({{c.output, "PNG"}}), c.report);
  }
  EXPECT_EQ(get(input_), "a\n1\n");
  EXPECT_TRUE(fs::is_fifo(dir_ / "plot.png"));
  // Exactly the four names made above: a refused write leaves no temporary file either.
  EXPECT_EQ(names(), (std::vector<std::string>{"2組.csv", "folder.pdf", "plot.png", "図.svg"}));
}

TEST_F(OutputFilesTest, ADeviceNodeIsNeverReplaced) {
  // Made here, never the system's own /dev; only root may make one.
  const fs::path node = dir_ / "null.png";
  if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) GTEST_SKIP() << "mknod needs root";
  EXPECT_EQ(failureOf({{node, "PNG"}}),
            "エラー 75: ファイルに書き込めません。 " + node.string() + "（普通のファイルではありません）\n"
            "「null.png」（フォルダー「" + dir_.string() + "」）はフォルダーや特別なファイルなので、書き出すファイルには別の名前を指定してください。");
  // A rename onto the node would succeed and leave a regular file in its place, so the type is
  // checked as well as the report.
  struct stat st {};
  ASSERT_EQ(::stat(node.c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(OutputFilesTest, TheSystemsFailuresAreSaidInJapaneseAndLeaveNothingBehind) {
  // Root writes into a read-only folder all the same, so the refusals come from a seam.
  struct Case {
    const char* label;
    // Both fields are errno values; 0 means that this step is not made to fail.
    int createError;
    int writeError;
    std::string why;
    std::string advice;
  };
  const std::string d = dir_.string();
  // The first two cases fail before a temporary file exists. The last two fail once it has been
  // created, so there the writer has something to remove.
  const Case cases[] = {
      {"a folder not ours", EACCES, 0, "書き込む権限がありません",
       "フォルダー「" + d + "」に書き込む権限がないので、書き込めるフォルダーを指定してください。"},
      {"a read-only disk", EROFS, 0, "読み取り専用の場所です",
       "フォルダー「" + d + "」は読み取り専用なので、書き込めるフォルダーを指定してください。"},
      {"a full disk", 0, ENOSPC, "空き容量が足りません",
       "フォルダー「" + d + "」のある所の空き容量が足りないので、要らないファイルを消すか、別の場所を指定してください。"},
      {"an I/O error", 0, EIO, "書き込みに失敗しました（システムのエラー番号 5）",
       "「t.png」（フォルダー「" + d + "」）に書き込めなかったので、別の場所を指定して、もう一度試してください。"},
  };
  // The target exists beforehand, so each case can show that a failed write leaves the old content
  // in place.
  put(dir_ / "t.png", "old");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    OutputCalls calls = systemOutputCalls();
    // The real functions are copied out before being replaced; a lambda that called through calls
    // would call itself.
    const auto create = calls.createTemporary;
    const auto write = calls.writeAll;
    calls.createTemporary = [&](const fs::path& folder, fs::path& path, int& fd) {
      return c.createError ? c.createError : create(folder, path, fd);
    };
    calls.writeAll = [&](int fd, std::string_view bytes) { return c.writeError ? c.writeError : write(fd, bytes.substr(0, 1)); };
    EXPECT_EQ(failureOf({{dir_ / "t.png", "PNG"}}, calls),
              "エラー 75: ファイルに書き込めません。 " + d + "/t.png（" + c.why + "）\n" + c.advice);
    EXPECT_EQ(get(dir_ / "t.png"), "old");
    // The list is checked in every round, so a leftover is reported under the case that caused it.
    EXPECT_EQ(names(), (std::vector<std::string>{"2組.csv", "t.png"}));
  }
}

TEST_F(OutputFilesTest, SeveralOutputsAreWrittenAllOrNone) {
  put(dir_ / "t.png", "old table");
  // The second cannot be written: the first is not written either.
  EXPECT_NE(failureOf({{dir_ / "t.png", "new table"}, {dir_ / "no" / "p.png", "plot"}}), "");
  // The first output was writable on its own; its old text shows that the missing folder of the
  // second stopped both.
  EXPECT_EQ(get(dir_ / "t.png"), "old table");
  EXPECT_EQ(names(), (std::vector<std::string>{"2組.csv", "t.png"}));

  // The second fails as it is renamed into place, after the first was: the first is put back.
  OutputCalls calls = systemOutputCalls();
  const auto rename = calls.rename;
  int renames = 0;
  // Only the second call fails. Later ones reach the real rename, so files can still be moved back
  // through it.
  calls.rename = [&](const fs::path& from, const fs::path& to) { return ++renames == 2 ? EIO : rename(from, to); };
  // Three outputs cover each state at the moment of failure: t.png already in place, p.png
  // failing, e.png still waiting. Neither new name may remain afterwards.
  EXPECT_NE(failureOf({{dir_ / "t.png", "new table"}, {dir_ / "p.png", "plot"}, {dir_ / "e.png", "e"}}, calls), "");
  EXPECT_EQ(get(dir_ / "t.png"), "old table");
  EXPECT_EQ(names(), (std::vector<std::string>{"2組.csv", "t.png"}));

  // Both written; the existing file keeps its permissions, a new one has those of the umask.
  fs::permissions(dir_ / "t.png", fs::perms(0640));
  // The umask belongs to the whole process, so it is fixed for this write and then restored. A new
  // file gets 0666 without the bits of 022, which is 0644.
  const mode_t mask = ::umask(022);
  EXPECT_EQ(failureOf({{dir_ / "t.png", "new table"}, {dir_ / "p.png", "plot"}}), "");
  ::umask(mask);
  EXPECT_EQ(get(dir_ / "t.png"), "new table");
  EXPECT_EQ(get(dir_ / "p.png"), "plot");
  // 0640 differs from the 0644 that a new file gets, so this shows the old permissions were
  // carried over.
  EXPECT_EQ(fs::status(dir_ / "t.png").permissions(), fs::perms(0640));
  EXPECT_EQ(fs::status(dir_ / "p.png").permissions(), fs::perms(0644));
  EXPECT_EQ(names(), (std::vector<std::string>{"2組.csv", "p.png", "t.png"}));
}

TEST_F(OutputFilesTest, ALinkToAnotherFileIsWrittenThrough) {
  put(dir_ / "real.svg", "old");
  // The relative target is resolved from the link's own folder, not from the working directory of
  // the test.
  fs::create_symlink("real.svg", dir_ / "link.svg");
  EXPECT_EQ(failureOf({{dir_ / "link.svg", "new"}}), "");
  // Renaming a finished file onto the link's path would replace the link itself, so the link must
  // survive and its target hold the new text.
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.svg"));
  EXPECT_EQ(get(dir_ / "real.svg"), "new");
}

}  // namespace
}  // namespace hk
