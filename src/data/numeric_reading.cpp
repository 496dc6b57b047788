/*
 * Turns UTF-16 text into a double in two steps: a scan picks out the characters that form a
 * number, then their digits are converted. A radix prefix is tried first; failing that, a decimal
 * is copied to ASCII for fromChars. The scanners share one index, which they move past what they
 * consumed: the lenient reader ignores where it stops, the strict one demands that it reached the
 * end. A number too large for a double raises Failure, so infinity is not returned.
 */
#include "data/numeric_reading.h"

#include <cmath>
#include <string>
#include <system_error>

#include "data/failure.h"
#include "data/number_chars.h"
#include "data/text.h"

namespace hk {

namespace {

// A long run of radix digits can add up to infinity; this turns that into the overflow failure.
double checked(double d) {
  if (!std::isfinite(d)) throw Failure(FailureNumber::Overflow);
  return d;
}

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Reads a decimal number from ASCII text that is known to have the form
// [sign] digits [. digits] [E [sign] digits]. Overflow fails with 6; underflow gives 0.
double decimalFromAscii(const std::string& s) {
  double result = 0;
  const char* first = s.data();
  if (!s.empty() && s[0] == '+') ++first;  // from_chars takes no plus sign
  auto [ptr, ec] = fromChars(first, s.data() + s.size(), result, std::chars_format::general);
  (void)ptr;
  // On failure fromChars leaves result alone and gives the same code for too large and too small,
  // so the text has to be scanned again.
  if (ec == std::errc()) return result;
  // Out of range: decide between overflow and underflow from the decimal exponent.
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  // Positions count digits only, without the point. In "0.001E400" point is 1 and firstNonZero is
  // 3, so the first significant digit stands for 10^(1-3-1+400) = 10^397, an overflow.
  long long point = -1, firstNonZero = -1, digits = 0;
  for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
    if (s[i] == '.') { point = digits; continue; }
    if (s[i] != '0' && firstNonZero < 0) firstNonZero = digits;
    ++digits;
  }
  if (point < 0) point = digits;
  long long exponent = 0;
  if (i < s.size()) {
    ++i;
    bool expNegative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
    for (; i < s.size(); ++i) {
      // Further digits are dropped once the exponent reaches a billion, so a very long one cannot
      // overflow long long.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (s[i] - '0');
    }
    if (expNegative) exponent = -exponent;
  }
  if (firstNonZero < 0) return negative ? -0.0 : 0.0;
  if (point - firstNonZero - 1 + exponent > 0) throw Failure(FailureNumber::Overflow, quotedText(s));
  // Underflow keeps the sign: "-1E-400" gives -0.0.
  return negative ? -0.0 : 0.0;
}

// Reads &H / &O digits from position i (just past the letter). Returns the whole number.
double radixNumber(std::u16string_view t, std::size_t& i, int radix) {
  double value = 0;
  for (; i < t.size(); ++i) {
    char16_t c = t[i];
    int digit;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    else if (radix == 16 && c >= u'a' && c <= u'f') digit = c - u'a' + 10;
    else if (radix == 16 && c >= u'A' && c <= u'F') digit = c - u'A' + 10;
    else break;
    // Octal stops at an 8 or 9: "&O18" yields 1 with i left on the 8, which makes strictNumber
    // refuse the text.
    if (digit >= radix) break;
    value = value * radix + digit;
  }
  return checked(value);
}

// The longest leading decimal number of t from position i; returns the characters consumed
// into `out` (ASCII) and moves i past them. Empty when no digit is found.
std::string leadingDecimal(std::u16string_view t, std::size_t& i) {
  std::string out;
  std::size_t j = i;
  if (j < t.size() && (t[j] == u'+' || t[j] == u'-')) out += static_cast<char>(t[j++]);
  bool sawDigit = false, sawPoint = false;
  for (; j < t.size(); ++j) {
    if (isDigit(t[j])) { out += static_cast<char>(t[j]); sawDigit = true; }
    else if (t[j] == u'.' && !sawPoint) { out += '.'; sawPoint = true; }
    else break;
  }
  // A lone sign or point is no number. Only j has moved so far, so i still stands where the caller
  // had it.
  if (!sawDigit) return {};
  if (j < t.size() && (t[j] == u'e' || t[j] == u'E')) {
    std::size_t k = j + 1;
    std::string exp = "E";
    if (k < t.size() && (t[k] == u'+' || t[k] == u'-')) exp += static_cast<char>(t[k++]);
    bool expDigit = false;
    for (; k < t.size() && isDigit(t[k]); ++k) { exp += static_cast<char>(t[k]); expDigit = true; }
    // The exponent counts only with at least one digit: "12E+" gives 12 and leaves i on the E.
    if (expDigit) { out += exp; j = k; }
  }
  i = j;
  return out;
}

std::optional<double> radixPrefix(std::u16string_view t, std::size_t& i) {
  if (i + 1 < t.size() && t[i] == u'&') {
    char16_t c = t[i + 1];
    if (c == u'H' || c == u'h' || c == u'O' || c == u'o') {
      i += 2;
      return radixNumber(t, i, (c == u'H' || c == u'h') ? 16 : 8);
    }
  }
  return std::nullopt;
}

}  // namespace

// Blanks are removed before the scan, so "1 234x" reads as 1234.
double numericReading(std::u16string_view text) {
  std::u16string t;
  t.reserve(text.size());
  for (char16_t c : text)
    if (!isBlank(c)) t += c;
  std::size_t i = 0;
  if (auto r = radixPrefix(t, i)) return *r;
  std::string number = leadingDecimal(t, i);
  if (number.empty()) return 0;
  return decimalFromAscii(number);
}

std::u16string asciiNumberText(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) {
    if (c >= u'０' && c <= u'９') c = static_cast<char16_t>(u'0' + (c - u'０'));
    else if (c == u'－') c = u'-';
    else if (c == u'＋') c = u'+';
    else if (c == u'．') c = u'.';
    else if (c == u'，') c = u',';
    else if (c == u'\u3000') c = u' ';
  }
  return out;
}

std::optional<double> strictNumber(std::u16string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && (isBlank(text[b]) || text[b] == u'\r')) ++b;
  while (e > b && (isBlank(text[e - 1]) || text[e - 1] == u'\r')) --e;
  std::u16string_view t = text.substr(b, e - b);
  if (t.empty()) return std::nullopt;
  std::size_t i = 0;
  if (auto r = radixPrefix(t, i)) {
    // i is still 2 when no digit followed the prefix: a bare "&H" is no number here, while
    // numericReading gives 0 for it.
    if (i != t.size() || i == 2) return std::nullopt;
    return r;
  }
  std::string number = leadingDecimal(t, i);
  if (number.empty() || i != t.size()) return std::nullopt;
  return decimalFromAscii(number);
}

}  // namespace hk
