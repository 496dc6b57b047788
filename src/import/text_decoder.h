#pragma once
// TextDecoder: the bytes of a text file, fed in pieces, as UTF-16. The encoding is told by a byte
// order mark (UTF-8, UTF-16 LE, UTF-16 BE); without one, ASCII passes as it is and the 64 KiB
// from the first other byte decide: UTF-8 when they are valid UTF-8 and read as Japanese text
// does, Shift_JIS (Windows code page 932, by the program's own table, import/cp932.h) when they
// are not valid UTF-8, or when half or more of what UTF-8 makes of them are letters of other
// scripts (Shift_JIS half-width katakana that happen to be valid UTF-8) and they read as
// Shift_JIS. Anything else is refused, and so is a NUL character once the text before it has
// been used up: such a file is not text. A character cut between two pieces waits for the next
// one.
// TextReader pulls a ByteSource through a decoder and stops at a byte limit, so an endless file
// costs no more than the limit. Refusals are Failure 1004 naming `name`.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/failure.h"
#include "import/byte_source.h"

namespace hk {

enum class TextEncoding { Undecided, Utf8, Utf16Le, Utf16Be, ShiftJis };
// How the input ended: at its true end, or cut at a limit with more behind it.
enum class TextEnd { Complete, Cut };

class TextDecoder {
public:
  explicit TextDecoder(std::string name);
  TextDecoder(const TextDecoder&) = delete;
  TextDecoder& operator=(const TextDecoder&) = delete;

  // Appends the characters of `bytes` (after what was fed before) to `out`.
  void feed(std::string_view bytes, std::u16string& out);
  // The input has ended: what is still waiting is decided and decoded. At a true end a character
  // cut short is refused; at a cut its bytes are dropped.
  void finish(std::u16string& out, TextEnd end = TextEnd::Complete);

  TextEncoding encoding() const { return encoding_; }
  // A NUL character was met: the text before it has been given out, and anything more, even
  // the end, is refused.
  bool nulMet() const { return nulMet_; }
  [[noreturn]] void refuseNul() const;

private:
  void process(bool final, std::u16string& out);
  void decide();
  [[noreturn]] void refuse(std::string_view why) const;

  std::string name_;
  std::string pending_;
  bool markLookedAt_ = false;
  bool nulMet_ = false;
  TextEncoding encoding_ = TextEncoding::Undecided;
};

// Throws the table failure (tableFailure) of that reason naming `name`.
[[noreturn]] void refuseTable(const std::string& name, FailureReason reason, std::string_view why);

class TextReader {
public:
  TextReader(ByteSource& source, std::string name, std::uint64_t byteLimit);
  // Appends the next piece of text to `out`; false once the text (or the byte limit) has ended.
  bool more(std::u16string& out);
  // True when reading stopped at the byte limit with more bytes behind it.
  bool reachedLimit() const { return reachedLimit_; }
  TextEncoding encoding() const { return decoder_.encoding(); }
  const std::string& name() const { return name_; }

private:
  ByteSource& source_;
  std::string name_;
  TextDecoder decoder_;
  std::uint64_t left_;
  bool ended_ = false;
  bool reachedLimit_ = false;
};

}  // namespace hk
