// Bytes of a text file to UTF-16: the byte order marks, UTF-8 against Shift_JIS, the refusals,
// characters cut between pieces, and the byte limit of the reader.

#include "import/text_decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "support/failures.h"

namespace hk {
namespace {

// Decodes `bytes` fed in pieces of `piece` bytes.
std::u16string decode(std::string_view bytes, std::size_t piece, TextEncoding* encoding = nullptr) {
  // Both feed and finish append to the same string, so the result is the text of all the pieces in
  // order. The name passed here is the one the failure messages quote.
  TextDecoder decoder("t.csv");
  std::u16string out;
  // With a piece of 1 every multi-byte character is split over several calls. An empty input skips
  // the loop, so only finish runs.
  for (std::size_t i = 0; i < bytes.size(); i += piece) decoder.feed(bytes.substr(i, piece), out);
  decoder.finish(out);
  // Asked only after finish, when the decoder has seen every byte; pure ASCII is still Undecided
  // then.
  if (encoding) *encoding = decoder.encoding();
  return out;
}

TEST(TextDecoder, TellsTheEncodingAndDecodesInAnyPieces) {
  struct Case {
    const char* label;
    std::string bytes;
    std::u16string text;
    TextEncoding encoding;
  };
  const std::string ascii = "No,score\r\n1,85\r\n";
  // Bytes below 0x80 read the same in UTF-8 and Shift_JIS, so 5000 of them must not settle the
  // choice before the first high byte arrives.
  const std::string longAscii(5000, 'a');
  // The UTF-16 samples hold NUL bytes, so they need the explicit length 8: a plain literal would
  // end at the first NUL.
  const Case cases[] = {
      {"ASCII alone stays undecided", ascii, u"No,score\r\n1,85\r\n", TextEncoding::Undecided},
      {"UTF-8 without a mark", "\xE5\x9B\xBD\xE8\xAA\x9E,1", u"国語,1", TextEncoding::Utf8},
      {"UTF-8 with a mark", "\xEF\xBB\xBF\xE5\x9B\xBD", u"国", TextEncoding::Utf8},
      {"a character beyond the BMP", "\xF0\xA0\xAE\xB7", u"\U00020BB7", TextEncoding::Utf8},
      {"UTF-16 LE", std::string("\xFF\xFE\xFD\x56\x9E\x8A,\0", 8), u"国語,", TextEncoding::Utf16Le},
      {"UTF-16 BE", std::string("\xFE\xFF\x56\xFD\x8A\x9E\0,", 8), u"国語,", TextEncoding::Utf16Be},
      {"Shift_JIS", "No,\x8D\x91\x8C\xEA\r\n", u"No,国語\r\n", TextEncoding::ShiftJis},
      // Code page 932 beyond plain Shift_JIS: the circled one, the wave dash, half-width kana.
      {"code page 932", "\x87\x40\x81\x60\xB1", u"①～ｱ", TextEncoding::ShiftJis},
      {"Shift_JIS after a long ASCII start", longAscii + "\x8D\x91", std::u16string(5000, u'a') + u"国",
       TextEncoding::ShiftJis},
      {"empty", "", u"", TextEncoding::Undecided},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A piece of 3 cuts UTF-16 units in half (FF FE FD, then 56 9E 8A), while 65536 takes even the
    // longest sample, 5002 bytes, in one call.
    for (std::size_t piece : {std::size_t(1), std::size_t(3), std::size_t(65536)}) {
      SCOPED_TRACE(piece);
      TextEncoding encoding{};
      EXPECT_EQ(decode(c.bytes, piece, &encoding), c.text);
      EXPECT_EQ(encoding, c.encoding);
    }
  }
}

TEST(TextDecoder, RefusesWhatIsNotText) {
  struct Case {
    const char* label;
    std::string bytes;
    std::string reason;
  };
  // Half-width kana: valid Shift_JIS, not UTF-8; more than the 64 KiB the encoding is told from.
  const std::string kana(70000, '\xB1');
  // The reason depends on what was known when the bad byte came. The first sample fits neither
  // encoding; the mixed ones fail after one was chosen, so they name it. In the kana sample the
  // last byte lies in the second piece, behind 65536 valid ones.
  const Case cases[] = {
      {"neither UTF-8 nor Shift_JIS", "a,\xFD\xFE\x80\n", "文字コードが分かりません（UTF-8 でも Shift_JIS でもありません）"},
      {"a NUL byte", std::string("a,b\0c", 5), "NUL 文字があります（テキストのファイルではありません）"},
      {"UTF-16 without a mark", std::string("a\0,\0b\0", 6), "NUL 文字があります（テキストのファイルではありません）"},
      {"UTF-8 cut at the end", "\xE5\x9B\xBD\xE5\x9B", "ファイルの終わりで文字が途中で切れています"},
      {"UTF-16 cut at the end", "\xFF\xFE\x41", "ファイルの終わりで文字が途中で切れています"},
      {"UTF-8, then Shift_JIS", "\xE5\x9B\xBD\xE8\xAA\x9E" + std::string(5000, 'a') + "\x8D\x91",
       "UTF-8 として読めないバイトがあります（文字コードが混ざっているのかもしれません）"},
      {"Shift_JIS, then UTF-8", kana + "\xFD", "Shift_JIS として読めないバイトがあります（文字コードが混ざっているのかもしれません）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(test::failureOf([&] { decode(c.bytes, 65536); }),
              "エラー 1004: ブックを読み込めません。 t.csv は表として読み込めません: " + c.reason);
  }
}

TEST(TextReader, StopsAtItsByteLimitAndSaysWhetherMoreWasBehind) {
  struct Case {
    const char* label;
    std::string bytes;
    std::uint64_t limit;
    std::u16string text;
    bool reachedLimit;
  };
  // The limit counts bytes, not characters: in the last case 4 bytes are "ab" and two thirds of 国.
  // Input that ends exactly at the limit has not reached it.
  const Case cases[] = {
      {"shorter than the limit", "abc", 10, u"abc", false},
      {"exactly the limit", "abcd", 4, u"abcd", false},
      {"one byte more", "abcde", 4, u"abcd", true},
      // A character cut by the limit is dropped, not refused.
      {"cut inside a character", "ab\xE5\x9B\xBD", 4, u"ab", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto source = memorySource(c.bytes);
    TextReader reader(*source, "t.csv", c.limit);
    std::u16string text;
    // The body is empty because more itself puts the text into the string; reachedLimit is asked
    // only once the loop has ended.
    while (reader.more(text)) {
    }
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(reader.reachedLimit(), c.reachedLimit);
  }
}

}  // namespace
}  // namespace hk
