#include "import/text_decoder.h"

#include <algorithm>
#include <utility>

#include "data/failure.h"
#include "import/cp932.h"

namespace hk {

namespace {

// Bytes after the first non-ASCII one that are looked at before the encoding is decided: the
// whole of a class list, so that a header that happens to be valid UTF-8 does not decide alone.
constexpr std::size_t kDecideWindow = 64 * 1024;

// A character that a Japanese text in UTF-8 hardly holds, but that Shift_JIS half-width katakana
// become when taken for UTF-8 ("ﾃｽ" is the bytes of "ý"): the letters and signs of U+0080..U+07FF
// other than the few symbols Japanese text uses, the private use area and non-characters.
bool unusualInJapanese(char16_t c) {
  switch (c) {
    case u'\u00A7': case u'\u00A8': case u'\u00B0': case u'\u00B1': case u'\u00B4':
    case u'\u00B6': case u'\u00D7': case u'\u00F7': return false;
    default: break;
  }
  return (c >= 0x80 && c <= 0x7FF) || (c >= 0xE000 && c <= 0xF8FF) || c == 0xFFFE || c == 0xFFFF;
}

// How many characters of a decoded text are not ASCII, and how many of those are unusual.
std::pair<std::size_t, std::size_t> unusualShare(std::u16string_view text) {
  std::size_t wide = 0, unusual = 0;
  for (char16_t c : text) {
    if (c < 0x80) continue;
    ++wide;
    if (unusualInJapanese(c)) ++unusual;
  }
  return {wide, unusual};
}

// Strict UTF-8 to UTF-16: stops at the first invalid sequence (ok = false) or at a sequence cut by
// the end of the input, which waits for more. Returns the bytes consumed.
std::size_t decodeUtf8(std::string_view in, std::u16string& out, bool& ok) {
  ok = true;
  std::size_t i = 0;
  while (i < in.size()) {
    const unsigned char c = static_cast<unsigned char>(in[i]);
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    }
    int extra;
    char32_t cp;
    if (c >= 0xC2 && c <= 0xDF) { extra = 1; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { extra = 2; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { extra = 3; cp = c & 0x07; }
    else { ok = false; return i; }
    if (i + static_cast<std::size_t>(extra) >= in.size()) {
      // Cut by the end of the input: the bytes present must still be continuations.
      for (std::size_t k = i + 1; k < in.size(); ++k)
        if ((static_cast<unsigned char>(in[k]) & 0xC0) != 0x80) { ok = false; return i; }
      return i;
    }
    for (int k = 1; k <= extra; ++k) {
      const unsigned char cc = static_cast<unsigned char>(in[i + static_cast<std::size_t>(k)]);
      if ((cc & 0xC0) != 0x80) { ok = false; return i; }
      cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ok = false; return i; }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += static_cast<std::size_t>(extra) + 1;
  }
  return i;
}

}  // namespace

void refuseTable(const std::string& name, FailureReason reason, std::string_view why) {
  throw tableFailure(reason, name, why);
}

TextDecoder::TextDecoder(std::string name) : name_(std::move(name)) {}

void TextDecoder::refuse(std::string_view why) const { refuseTable(name_, FailureReason::NotTable, why); }

void TextDecoder::feed(std::string_view bytes, std::u16string& out) {
  if (nulMet_) refuseNul();
  pending_.append(bytes);
  process(false, out);
}

void TextDecoder::refuseNul() const { refuse("NUL 文字があります（テキストのファイルではありません）"); }

void TextDecoder::finish(std::u16string& out, TextEnd end) {
  if (nulMet_) refuseNul();
  if (end == TextEnd::Cut) {
    // Cut at a limit: what is there is decoded, a character cut in two is no fault of the file.
    process(false, out);
    if (encoding_ == TextEncoding::Undecided && !pending_.empty()) {
      decide();
      process(false, out);
    }
    pending_.clear();
    return;
  }
  process(true, out);
  if (!pending_.empty()) refuse("ファイルの終わりで文字が途中で切れています");
}

// Decides on the first kDecideWindow bytes after the ASCII start, so the choice does not hang on
// how the input was cut into pieces. A character cut by the window's edge (or by the end of a
// short file) does not count against an encoding; the decoding proper refuses it at a true end.
void TextDecoder::decide() {
  const std::string_view window = std::string_view(pending_).substr(0, kDecideWindow);
  std::u16string asUtf8, asShiftJis;
  bool utf8 = false, shiftJis = false;
  decodeUtf8(window, asUtf8, utf8);
  cp932::decode(window, asShiftJis, shiftJis);
  const auto [wide, unusual] = unusualShare(asUtf8);
  const auto threeBytes = std::count_if(asUtf8.begin(), asUtf8.end(), [](char16_t c) { return c >= 0x800; });
  // Valid UTF-8 whose characters are mostly Japanese is UTF-8. Japanese in UTF-8 (characters of
  // three bytes, nothing unusual) before a byte UTF-8 cannot read is a file of mixed encodings,
  // even where the whole happens to read as Shift_JIS: it is taken as UTF-8, and the decoding
  // refuses that byte.
  if ((utf8 && unusual * 2 < wide) || (!utf8 && shiftJis && unusual == 0 && threeBytes >= 2)) {
    encoding_ = TextEncoding::Utf8;
    return;
  }
  // Valid UTF-8 that is half or more letters of other scripts (Shift_JIS half-width katakana
  // taken for UTF-8) is Shift_JIS when that reads with fewer of them.
  if (shiftJis && (!utf8 || unusualShare(asShiftJis).second < unusual)) {
    encoding_ = TextEncoding::ShiftJis;
    return;
  }
  if (utf8) {
    encoding_ = TextEncoding::Utf8;
    return;
  }
  refuse("文字コードが分かりません（UTF-8 でも Shift_JIS でもありません）");
}

void TextDecoder::process(bool final, std::u16string& out) {
  if (!markLookedAt_) {
    if (pending_.size() < 3 && !final) return;
    const auto starts = [&](std::string_view mark) { return pending_.compare(0, mark.size(), mark) == 0; };
    if (starts("\xEF\xBB\xBF")) {
      encoding_ = TextEncoding::Utf8;
      pending_.erase(0, 3);
    } else if (starts("\xFF\xFE")) {
      encoding_ = TextEncoding::Utf16Le;
      pending_.erase(0, 2);
    } else if (starts("\xFE\xFF")) {
      encoding_ = TextEncoding::Utf16Be;
      pending_.erase(0, 2);
    }
    markLookedAt_ = true;
  }
  const std::size_t start = out.size();
  if (encoding_ == TextEncoding::Undecided) {
    std::size_t i = 0;
    while (i < pending_.size() && static_cast<unsigned char>(pending_[i]) < 0x80) out.push_back(pending_[i++]);
    pending_.erase(0, i);
    if (!pending_.empty() && (pending_.size() >= kDecideWindow || final)) decide();
  }
  bool ok = true;
  std::size_t used = 0;
  switch (encoding_) {
    case TextEncoding::Undecided: break;
    case TextEncoding::Utf8:
      used = decodeUtf8(pending_, out, ok);
      if (!ok) refuse("UTF-8 として読めないバイトがあります（文字コードが混ざっているのかもしれません）");
      break;
    case TextEncoding::ShiftJis:
      used = cp932::decode(pending_, out, ok);
      if (!ok) refuse("Shift_JIS として読めないバイトがあります（文字コードが混ざっているのかもしれません）");
      break;
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: {
      const bool little = encoding_ == TextEncoding::Utf16Le;
      for (; used + 1 < pending_.size(); used += 2) {
        const auto lo = static_cast<unsigned char>(pending_[used + (little ? 0 : 1)]);
        const auto hi = static_cast<unsigned char>(pending_[used + (little ? 1 : 0)]);
        out.push_back(static_cast<char16_t>(lo | hi << 8));
      }
      break;
    }
  }
  pending_.erase(0, used);
  // The text up to a NUL is given out; whoever asks for more is refused. So a reader that has
  // what it needs before the NUL (the rows it reads) never meets it.
  const auto nul = std::find(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), u'\0');
  if (nul != out.end()) {
    out.erase(nul, out.end());
    pending_.clear();
    nulMet_ = true;
  }
}

TextReader::TextReader(ByteSource& source, std::string name, std::uint64_t byteLimit)
    : source_(source), name_(name), decoder_(std::move(name)), left_(byteLimit) {}

bool TextReader::more(std::u16string& out) {
  if (decoder_.nulMet()) decoder_.refuseNul();
  if (ended_) return false;
  char buffer[64 * 1024];
  const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof buffer, left_));
  const std::size_t n = want ? source_.read(buffer, want) : 0;
  left_ -= n;
  if (n == 0) {
    ended_ = true;
    if (left_ == 0) {
      // At the limit: one more byte tells whether anything was left behind.
      char probe;
      reachedLimit_ = source_.read(&probe, 1) != 0;
    }
    decoder_.finish(out, reachedLimit_ ? TextEnd::Cut : TextEnd::Complete);
    return false;
  }
  decoder_.feed(std::string_view(buffer, n), out);
  return true;
}

}  // namespace hk
