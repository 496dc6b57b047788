/*
 * Hands out bytes from a disk file or a memory view behind one read call, and keeps a process-wide
 * list of the paths asked for. Opening a file first goes through requireRegularFile, which records
 * the path and then checks it, so a path that fails the check is listed too. The list is shared
 * between threads under one mutex.
 */
#include "import/byte_source.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <mutex>
#include <system_error>

#include "data/failure.h"
#include "data/text.h"

namespace hk {

namespace {

class FileSource final : public ByteSource {
public:
  explicit FileSource(const std::filesystem::path& file) : in_(file, std::ios::binary) {}
  bool good() const { return static_cast<bool>(in_); }
  std::size_t read(char* buffer, std::size_t capacity) override {
    in_.read(buffer, static_cast<std::streamsize>(capacity));
    // At the file's end the stream fails, yet gcount still holds the short last piece; later reads
    // give 0.
    return static_cast<std::size_t>(in_.gcount());
  }

private:
  std::ifstream in_;
};

class MemorySource final : public ByteSource {
public:
  explicit MemorySource(std::string_view bytes) : rest_(bytes) {}
  std::size_t read(char* buffer, std::size_t capacity) override {
    const std::size_t n = std::min(capacity, rest_.size());
    std::memcpy(buffer, rest_.data(), n);
    rest_.remove_prefix(n);
    return n;
  }

private:
  std::string_view rest_;
};

std::mutex inputsLock;
// Call with inputsLock held; the reference is to the shared list itself.
std::vector<std::filesystem::path>& inputs() {
  static std::vector<std::filesystem::path> read;
  return read;
}

}  // namespace

std::vector<std::filesystem::path> inputsRead() {
  const std::lock_guard<std::mutex> hold(inputsLock);
  // The copy is made before the lock is released.
  return inputs();
}

void requireRegularFile(const std::filesystem::path& file) {
  {
    const std::lock_guard<std::mutex> hold(inputsLock);
    // Absolute, since the folder the run works in may change before it writes.
    std::error_code ec;
    const std::filesystem::path whole = std::filesystem::absolute(file, ec);
    const std::filesystem::path& kept = ec ? file : whole;
    if (std::find(inputs().begin(), inputs().end(), kept) == inputs().end()) inputs().push_back(kept);
  }
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  // A status that cannot be read counts as not existing, so it also ends in NotFound.
  if (!std::filesystem::exists(status)) throw missingBook(FailureReason::NotFound, pathText(file));
  if (!std::filesystem::is_regular_file(status)) throw missingBook(FailureReason::NotAFile, pathText(file));
}

std::unique_ptr<ByteSource> fileSource(const std::filesystem::path& file) {
  const std::string name = pathText(file);
  requireRegularFile(file);
  auto source = std::make_unique<FileSource>(file);
  if (!source->good()) throw tableFailure(FailureReason::Unreadable, name, "ファイルを読み取れません");
  return source;
}

std::unique_ptr<ByteSource> memorySource(std::string_view bytes) { return std::make_unique<MemorySource>(bytes); }

}  // namespace hk
