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

namespace hk {

class ByteSource {
public:
  virtual ~ByteSource() = default;
  // Fills up to `capacity` bytes and returns how many; 0 at the end.
  virtual std::size_t read(char* buffer, std::size_t capacity) = 0;
};

// Fails with 53 when there is no regular file at `file` (nothing, a folder, a device).
void requireRegularFile(const std::filesystem::path& file);

// Failures: 53 when there is no regular file at `file`; 1004 when it cannot be opened for reading.
std::unique_ptr<ByteSource> fileSource(const std::filesystem::path& file);

// Views `bytes`, which must outlive the source.
std::unique_ptr<ByteSource> memorySource(std::string_view bytes);

}  // namespace hk
