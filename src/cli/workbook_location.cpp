#include "cli/workbook_location.h"

#include <unistd.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <cstdlib>
#include <string>
#include <system_error>

#include "data/value.h"
#include "import/import.h"

#ifndef HK_INSTALLED_DATA_DIR
#define HK_INSTALLED_DATA_DIR "../share/hakohige"
#endif

namespace hk {

namespace fs = std::filesystem;

namespace {

bool isPresent(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

bool userCanWrite(const fs::path& folder) { return ::access(folder.c_str(), W_OK) == 0; }

// ~/.local/share/hakohige, or under XDG_DATA_HOME: the program's own data folder, the one that
// QStandardPaths::AppDataLocation names for "hakohige". Worked out from the environment as the
// XDG rules say, so that the command line needs no Qt at all.
fs::path userDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return fs::path(xdg) / "hakohige";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return fs::path(home) / ".local" / "share" / "hakohige";
  return {};
}

// Copies `from` to `to` unless a file is already there, which is never replaced: the copy is
// written under a temporary name and then linked into place, so that a half-written workbook is
// never taken for the user's, and a second instance starting at the same moment keeps the first
// one's copy. True when a workbook lies at `to` afterwards.
bool copyOnce(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::create_directories(to.parent_path(), ec);
  if (ec) return false;
  fs::path temp = to.parent_path() / ("." + to.filename().string() + "." + std::to_string(::getpid()) + ".part");
  fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec);
  // The installed workbook may be read-only; the user's copy is theirs to edit.
  if (!ec) fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
  if (!ec) {
    fs::create_hard_link(temp, to, ec);
    // A file system without hard links: rename, which could only race with another first use.
    if (ec && !isPresent(to)) fs::rename(temp, to, ec);
  }
  std::error_code ignored;
  fs::remove(temp, ignored);
  return isPresent(to);
}

}  // namespace

#if defined(__EMSCRIPTEN__)
// Under node the program is its script: the folder of hakohige.js, where its workbook lies.
EM_JS(char*, scriptFolder, (), {
  const folder = typeof __dirname == 'string' ? __dirname : '/';
  const size = lengthBytesUTF8(folder) + 1;
  const text = _malloc(size);
  stringToUTF8(folder, text, size);
  return text;
});

fs::path executableFolder() {
  char* folder = scriptFolder();
  fs::path path(folder);
  std::free(folder);
  return path;
}
#else
fs::path executableFolder() {
  std::error_code ec;
  auto exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path();
  return exe.parent_path();
}
#endif

// The workbook beside the executable is used where the user can write that folder (the build
// and a portable copy). An installed program keeps the user's own copy in the data folder, made
// from the shipped one on first use and never overwritten afterwards, so that the hint button
// opens a file the user can edit and ① reads that same file.
fs::path defaultWorkbookPath() {
  const fs::path folder = executableFolder();
  const fs::path name(toUtf8(workbookFileName()));
  const fs::path beside = folder / name;
  const bool besideExists = isPresent(beside);
  if (besideExists && userCanWrite(folder)) return beside;

  const fs::path shipped = besideExists ? beside : (folder / HK_INSTALLED_DATA_DIR / name).lexically_normal();
  const fs::path data = userDataFolder();
  if (!data.empty()) {
    const fs::path own = data / name;
    if (isPresent(own)) return own;
    if (isPresent(shipped) && copyOnce(shipped, own)) return own;
  }
  // No copy could be made: the shipped workbook still loads, read-only.
  if (isPresent(shipped)) return shipped;
  // Nothing found: the place beside the executable is the one a failure names.
  return beside;
}

}  // namespace hk
