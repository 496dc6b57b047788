/*
 * Builds the default workbook path from the running program's own folder, so the starting
 * directory does not matter unless the link cannot be read.
 */
#include "app/workbook_location.h"

#include <system_error>

#include "data/value.h"
#include "import/import.h"

namespace hk {

std::filesystem::path executableFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path();
  return exe.parent_path();
}

std::filesystem::path defaultWorkbookPath() {
  return executableFolder() / std::filesystem::path(toUtf8(workbookFileName()));
}

}  // namespace hk
