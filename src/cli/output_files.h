#pragma once
// The one way the program writes a file of its own (render's pictures, the handout, the practice
// sheet, a picture or a PDF saved from the window): the bytes of every output are made in full
// first, then each is written to a temporary file beside its target, flushed to the disk and
// renamed into place. Nothing is written when an output is, or leads through links to, one of the
// command's inputs, or exists and is not a regular file (a folder, a FIFO, a device). A command
// with several outputs writes all or none: when one fails, those already renamed are put back as
// they were (an existing file is kept as a hard link until all are in place) and the temporary
// files are removed. An existing target keeps its permissions; a new one gets 0666 less the
// umask. A failure is thrown as hk::Failure (75, with the path and a Japanese reason).
// Plain C++ and POSIX, no Qt. The system calls go through OutputCalls, so a test can fake a full
// disk or a refused folder.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hk {

// One file to write, with all its bytes.
struct OutputFile {
  std::filesystem::path path;
  std::string bytes;
};

// The calls that can fail for reasons of the disk; each returns 0 or an errno value.
struct OutputCalls {
  // Creates and opens a new file in `folder` with a unique name; sets `path` and `fd`.
  std::function<int(const std::filesystem::path& folder, std::filesystem::path& path, int& fd)> createTemporary;
  // Writes all of `bytes` and flushes them to the disk.
  std::function<int(int fd, std::string_view bytes)> writeAll;
  std::function<int(const std::filesystem::path& from, const std::filesystem::path& to)> rename;
};

// The real system calls.
OutputCalls systemOutputCalls();

// Throws the failure of the first output that must not be written: an input (one of `inputs` or
// any file the run has read, import/byte_source.h; the same file by device and inode or by its
// resolved path), or something other than a regular file.
void checkOutputs(const std::vector<std::filesystem::path>& outputs, const std::vector<std::filesystem::path>& inputs);

// Writes all the outputs or none (see above); checks them first as checkOutputs does.
void writeOutputs(const std::vector<OutputFile>& outputs, const std::vector<std::filesystem::path>& inputs,
                  const OutputCalls& calls = systemOutputCalls());

}  // namespace hk
