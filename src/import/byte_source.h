#pragma once
// ByteSource: the bytes of a file read front to back, in pieces, so a reader can stop early and
// never holds more than it asked for. Two kinds here: a file opened read-only (nothing is ever
// written, locked or touched) and bytes held in memory, for tests, pasted text and the entries of
// an archive in memory; an archive streams each of its entries as a source.
// A source lives as long as the reader that pulls from it; the memory kind only views its bytes.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hk {

class ByteSource {
public:
  virtual ~ByteSource() = default;
  // Fills up to `capacity` bytes and returns how many; 0 at the end.
  virtual std::size_t read(char* buffer, std::size_t capacity) = 0;
};

// Fails with 53 when there is no regular file at `file` (nothing, a folder, a device). Every file
// the program reads passes here, and is remembered as one of the run's inputs.
void requireRegularFile(const std::filesystem::path& file);

// Every file this process has read (or was about to read), in the order first met: what no
// output of the same run may overwrite. Safe to call from any thread.
std::vector<std::filesystem::path> inputsRead();

// Failures: 53 when there is no regular file at `file`; 1004 when it cannot be opened for reading.
std::unique_ptr<ByteSource> fileSource(const std::filesystem::path& file);

// Views `bytes`, which must outlive the source.
std::unique_ptr<ByteSource> memorySource(std::string_view bytes);

}  // namespace hk
