// Writes the table of Windows code page 932 (Shift_JIS with the NEC and IBM extensions) that the
// text reader decodes with, as C++ source, from this machine's glibc iconv: every single byte and
// every pair of a lead byte and a second byte is converted on its own, and what iconv makes of it
// is written down. Run at build time, so the table is glibc's own and no build needs an iconv
// that knows CP932 (the browser build's has none).
//   make_cp932_table OUT.cpp
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

enum class Outcome { Character, Incomplete, Invalid };

// Converts `bytes` alone; a character gives its UTF-16 unit (CP932 has none outside the BMP).
Outcome convert(iconv_t cd, const unsigned char* bytes, std::size_t size, unsigned& unit) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char in[2] = {static_cast<char>(bytes[0]), static_cast<char>(size > 1 ? bytes[1] : 0)};
  char out[8];
  char* inPtr = in;
  char* outPtr = out;
  std::size_t inLeft = size, outLeft = sizeof out;
  const std::size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  if (r == static_cast<std::size_t>(-1)) return errno == EINVAL ? Outcome::Incomplete : Outcome::Invalid;
  if (inLeft != 0 || sizeof out - outLeft != 2) return Outcome::Invalid;
  unit = static_cast<unsigned char>(out[0]) | static_cast<unsigned>(static_cast<unsigned char>(out[1])) << 8;
  return Outcome::Character;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_cp932_table OUT.cpp\n");
    return 2;
  }
  iconv_t cd = iconv_open("UTF-16LE", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "make_cp932_table: this iconv cannot convert CP932 (glibc's gconv modules missing?)\n");
    return 1;
  }
  // 0xFFFF marks a lead byte, 0xFFFE a byte that is no character; neither is a character of CP932.
  unsigned single[256];
  std::string leads;
  for (unsigned b = 0; b < 256; ++b) {
    const unsigned char byte = static_cast<unsigned char>(b);
    unsigned unit = 0;
    switch (convert(cd, &byte, 1, unit)) {
      case Outcome::Character: single[b] = unit; break;
      case Outcome::Incomplete: single[b] = 0xFFFF; leads += static_cast<char>(b); break;
      case Outcome::Invalid: single[b] = 0xFFFE; break;
    }
  }
  std::string out =
      "// Made by tools/make_cp932_table from glibc's iconv at build time; not to be edited.\n"
      "#include \"import/cp932.h\"\n\nnamespace hk::cp932 {\n\n"
      "const std::uint16_t kSingle[256] = {";
  char number[32];
  for (unsigned b = 0; b < 256; ++b) {
    std::snprintf(number, sizeof number, "%s0x%04X,", b % 12 == 0 ? "\n    " : " ", single[b]);
    out += number;
  }
  out += "\n};\n\n// 0 where the pair is no character (no pair is U+0000).\nconst std::uint16_t kPairs[";
  out += std::to_string(leads.size()) + "][256] = {";
  for (const char lead : leads) {
    std::snprintf(number, sizeof number, "\n    {  // 0x%02X", static_cast<unsigned char>(lead));
    out += number;
    for (unsigned t = 0; t < 256; ++t) {
      const unsigned char pair[2] = {static_cast<unsigned char>(lead), static_cast<unsigned char>(t)};
      unsigned unit = 0;
      if (convert(cd, pair, 2, unit) != Outcome::Character || unit == 0) unit = 0;
      std::snprintf(number, sizeof number, "%s0x%04X,", t % 12 == 0 ? "\n        " : " ", unit);
      out += number;
    }
    out += "\n    },";
  }
  out += "\n};\n\nconst std::uint8_t kLeadIndex[256] = {";
  for (unsigned b = 0; b < 256; ++b) {
    const std::size_t at = leads.find(static_cast<char>(b));
    std::snprintf(number, sizeof number, "%s%3u,", b % 16 == 0 ? "\n    " : " ",
                  at == std::string::npos ? 255u : static_cast<unsigned>(at));
    out += number;
  }
  out += "\n};\n\n}  // namespace hk::cp932\n";
  iconv_close(cd);

  // Written beside the target and renamed into place, so a build never sees half a table.
  const std::string temporary = std::string(argv[1]) + ".part";
  std::FILE* f = std::fopen(temporary.c_str(), "wb");
  if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0 ||
      std::rename(temporary.c_str(), argv[1]) != 0) {
    std::fprintf(stderr, "make_cp932_table: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
