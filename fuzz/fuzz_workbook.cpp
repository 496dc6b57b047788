// Fuzz target: the bytes are a workbook file. They are written to an anonymous memory file and
// loaded through the whole import, as ① loads the user's file: the zip container, the package,
// the sheet, shared strings and styles, the empty test and the numeric reading. Failures
// (hk::Failure) are the expected answer to a bad file; anything else (a crash, another
// exception, a sanitizer report, a leak) is a finding.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/dataset.h"
#include "data/failure.h"
#include "import/import.h"

namespace {

int memoryFile() {
  static const int fd = [] {
    const int f = memfd_create("workbook.xlsx", 0);
    if (f < 0) {
      std::perror("memfd_create");
      std::abort();
    }
    return f;
  }();
  return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int fd = memoryFile();
  if (ftruncate(fd, 0) != 0) std::abort();
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
    if (n <= 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);

  hk::DataSet d;
  for (const char16_t* sheet : {u"サンプル", u"データ１"}) {
    try {
      hk::ImportWorksheet(d, path, sheet);
    } catch (const hk::Failure&) {
    }
  }
  return 0;
}
