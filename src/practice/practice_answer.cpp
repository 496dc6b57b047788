/*
 * Reads typed UTF-16 text as decimal numbers and compares them with the expected values as
 * Decimal, not as doubles. A single answer passes through answerText, which reduces it to ASCII or
 * rejects it, and then Decimal::parse. A list is first split into items, and each item takes the
 * same path. checkAnswer doesn't strip a unit, so its caller applies withoutUnit beforehand, while
 * checkAnswerList does so itself for each item.
 */
#include "practice/practice_answer.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/decimal.h"

namespace hk {

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000'; }

// The ASCII character a full-width or typographic one stands for; 0 for any other.
char asciiOf(char16_t c) {
  if (c >= u'0' && c <= u'9') return static_cast<char>(c);
  if (c >= u'０' && c <= u'９') return static_cast<char>('0' + (c - u'０'));
  switch (c) {
    case u'.': case u'．': return '.';
    case u'-': case u'－': case u'−': return '-';
    case u'+': case u'＋': return '+';
    default: return 0;
  }
}

// A full-width ASCII character (Ａ, ｍ, ％) as its ASCII one; any other as it is.
char16_t narrowed(char16_t c) { return c >= u'！' && c <= u'～' ? static_cast<char16_t>(c - u'！' + u'!') : c; }

}  // namespace

std::u16string_view withoutUnit(std::u16string_view answer, std::u16string_view unit) {
  std::size_t last = answer.size();
  while (last > 0 && isBlank(answer[last - 1])) --last;
  // The length test also keeps the unsigned subtraction below from wrapping. On this path the
  // answer keeps its trailing blanks, which answerText trims later.
  if (unit.empty() || last < unit.size()) return answer;
  const std::u16string_view tail = answer.substr(last - unit.size(), unit.size());
  // Narrowing serves only the comparison: "８ｍ" with the unit "m" gives back "８", still full-width,
  // for answerText to convert.
  for (std::size_t i = 0; i < unit.size(); ++i)
    if (narrowed(tail[i]) != narrowed(unit[i])) return answer;
  // For "8 m", last is 3 and end goes from 2 to 1, leaving "8". An answer that is only the unit
  // leaves an empty view.
  std::size_t end = last - unit.size();
  while (end > 0 && isBlank(answer[end - 1])) --end;
  return answer.substr(0, end);
}

std::optional<std::string> answerText(std::u16string_view answer) {
  std::size_t first = 0, last = answer.size();
  while (first < last && isBlank(answer[first])) ++first;
  while (last > first && isBlank(answer[last - 1])) --last;
  std::string text;
  for (std::size_t i = first; i < last; ++i) {
    const char c = asciiOf(answer[i]);
    // Blanks are trimmed only at the ends, so one inside the number, as in "1 2", ends up here.
    if (c == 0) return std::nullopt;
    text += c;
  }
  // A sign only in front, one point at most, and a digit somewhere.
  std::size_t start = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  bool digit = false, point = false;
  for (std::size_t i = start; i < text.size(); ++i) {
    if (text[i] == '.') {
      if (point) return std::nullopt;
      point = true;
    } else if (text[i] >= '0' && text[i] <= '9') {
      digit = true;
    } else {
      return std::nullopt;
    }
  }
  // "5." and ".5" pass, while "", "-" and "." have no digit and fail.
  if (!digit) return std::nullopt;
  return text;
}

AnswerMark checkAnswer(std::u16string_view answer, const Value& expected) {
  const std::optional<std::string> text = answerText(answer);
  if (!text) return AnswerMark::NotANumber;
  // Far too many digits still make a number, only not one that can be right.
  const std::optional<Decimal> value = Decimal::parse(*text);
  if (!value) return AnswerMark::Wrong;
  return *value == Decimal::fromDouble(expected.toDouble()) ? AnswerMark::Right : AnswerMark::Wrong;
}

AnswerMark checkAnswerList(std::u16string_view answer, const std::vector<double>& expected, std::u16string_view unit) {
  std::vector<std::u16string_view> items;
  std::size_t start = 0;
  // The loop runs one step past the end so that the last item is closed without a separator after
  // it; `end` is tested first to keep answer[i] in range. Neighbouring separators give no empty
  // item: "8、 9" yields "8" and "9".
  for (std::size_t i = 0; i <= answer.size(); ++i) {
    const bool end = i == answer.size();
    if (!end && answer[i] != u'、' && answer[i] != u',' && answer[i] != u'，' && answer[i] != u'・' && !isBlank(answer[i]))
      continue;
    if (i > start) items.push_back(answer.substr(start, i - start));
    start = i + 1;
  }
  if (items.empty()) return AnswerMark::NotANumber;
  if (items.size() == 1 && items[0] == u"なし") return expected.empty() ? AnswerMark::Right : AnswerMark::Wrong;
  std::vector<Decimal> given;
  for (std::u16string_view item : items) {
    const std::u16string_view number = withoutUnit(item, unit);
    if (number.empty()) continue;  // the unit after a blank: "8 m, 9 m"
    const std::optional<std::string> text = answerText(number);
    if (!text) return AnswerMark::NotANumber;
    const std::optional<Decimal> value = Decimal::parse(*text);
    if (!value) return AnswerMark::Wrong;
    given.push_back(*value);
  }
  // Reached when every item was a bare unit, such as "m" alone.
  if (given.empty()) return AnswerMark::NotANumber;
  if (given.size() != expected.size()) return AnswerMark::Wrong;
  // Each expected value takes one given value equal to it.
  for (double v : expected) {
    const Decimal want = Decimal::fromDouble(v);
    auto it = std::find_if(given.begin(), given.end(), [&](const Decimal& d) { return d == want; });
    if (it == given.end()) return AnswerMark::Wrong;
    // Removing the match makes repeats count: for expected 8, 8 and given 8, 9, the second 8 finds
    // nothing. As the sizes are equal, no extra value can remain at the end.
    given.erase(it);
  }
  return AnswerMark::Right;
}

std::u16string_view markText(AnswerMark mark) {
  switch (mark) {
    case AnswerMark::Right: return u"○";
    case AnswerMark::Wrong: return u"×";
    case AnswerMark::NotANumber: return u"数で答えましょう";
  }
  return u"";
}

}  // namespace hk
