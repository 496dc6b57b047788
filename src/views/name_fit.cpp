#include "views/name_fit.h"

#include <algorithm>
#include <cmath>

#include "views/surface.h"
#include "views/value_labels.h"

namespace hk {

namespace {

constexpr double kTwipsPerPoint = 20.0;

// The estimated advance of one UTF-16 unit, in em; a surrogate pair counts once, as one em.
double advance(char16_t c) {
  if (c == u' ') return 0.3;
  if (c < 0x80) return 0.66;
  if (c >= 0xDC00 && c <= 0xDFFF) return 0;  // the second half of a pair
  if (c >= 0xFF10 && c <= 0xFF19) return 0.7;  // full-width digits
  if (c == u'（' || c == u'）' || c == u'・' || c == u'「' || c == u'」' || c == u'、' || c == u'。') return 0.6;
  if (c >= 0xFF61 && c <= 0xFF9F) return 0.55;  // half-width kana
  return 1.0;
}

// Half the steps between the largest size and the floor are tried, a quarter point apart.
constexpr double kSizeStep = 0.25;

double largestFitting(const std::vector<std::u16string>& lines, double points, double width, double height) {
  for (double s = points; s >= kNameFloorPoints; s -= kSizeStep) {
    // One line keeps the row's own line; two must share the cell's height.
    bool fits = lines.size() == 1 || lineHeight(s) * static_cast<double>(lines.size()) <= height;
    for (const std::u16string& l : lines) fits = fits && estimatedNameWidth(l, s) <= width;
    if (fits) return s;
  }
  return 0;
}

// Where to break a name into two lines: before an opening bracket or after a blank near the
// middle, else at the middle of its width.
std::size_t breakPoint(std::u16string_view name) {
  const double whole = estimatedNameWidth(name, 1);
  std::size_t middle = 1;
  double run = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    run += advance(name[i]);
    if (run >= whole / 2) {
      middle = i + 1;
      break;
    }
  }
  middle = std::clamp<std::size_t>(middle, 1, name.size() - 1);
  if (middle < name.size() && name[middle] >= 0xDC00 && name[middle] <= 0xDFFF) ++middle;  // keep pairs
  for (std::size_t d = 0; d <= 2; ++d) {
    for (std::size_t at : {middle - std::min(d, middle), middle + d}) {
      if (at == 0 || at >= name.size()) continue;
      if (name[at] == u'（' || name[at] == u'(' || name[at - 1] == u' ' || name[at - 1] == u'　') return at;
    }
  }
  return middle;
}

}  // namespace

double estimatedNameWidth(std::u16string_view text, double points) {
  double em = 0;
  for (char16_t c : text) em += advance(c);
  return em * points * kTwipsPerPoint;
}

FittedName fitName(std::u16string_view name, double points, double width, double height) {
  const std::u16string whole(name);
  if (const double s = largestFitting({whole}, points, width, height); s > 0) return {{whole}, s, false};
  if (name.size() < 2) return {{whole}, kNameFloorPoints, false};

  const std::size_t at = breakPoint(name);
  std::vector<std::u16string> two = {whole.substr(0, at), whole.substr(at)};
  if (const double s = largestFitting(two, points, width, height); s > 0) return {two, s, false};

  // The floor on two lines: the first line as far as it fits, the rest cut to fit with "…".
  const double s = kNameFloorPoints;
  std::u16string first, rest;
  std::size_t i = 0;
  while (i < name.size() && estimatedNameWidth(whole.substr(0, i + 1), s) <= width) ++i;
  first = whole.substr(0, i);
  rest = whole.substr(i);
  if (estimatedNameWidth(rest, s) <= width) return {{first, rest}, s, false};
  while (!rest.empty() && estimatedNameWidth(rest + u"…", s) > width) rest.pop_back();
  if (!rest.empty() && rest.back() >= 0xD800 && rest.back() <= 0xDBFF) rest.pop_back();  // half a pair
  return {{first, rest + u"…"}, s, true};
}

void printName(Surface& p, const Value& name, double x, double y, const NameCell& cell) {
  // What the names keep free of the rules on either side.
  constexpr double kRoom = 40;
  const double full = p.FontSize();
  const std::u16string text = printedForm(name);
  const double width = cell.right - cell.left - 2 * kRoom;
  if (x >= cell.left + kRoom && x + estimatedNameWidth(text, full) <= cell.right - kRoom) {
    p.CurrentX = static_cast<float>(x);
    p.CurrentY = static_cast<float>(y);
    p.Print(name);
    return;
  }
  const FittedName fit = fitName(text, full, width, cell.bottom - cell.top);
  const double centre = (cell.left + cell.right) / 2;
  const double h = lineHeight(fit.points);
  // One line stays on the row's own line, centred on it; two lines share the cell's height.
  double top = fit.lines.size() == 1 ? y + (lineHeight(full) - h) / 2
                                     : cell.top + (cell.bottom - cell.top - h * static_cast<double>(fit.lines.size())) / 2;
  for (const std::u16string& line : fit.lines) {
    p.printSized(static_cast<float>(centre - estimatedNameWidth(line, fit.points) / 2), static_cast<float>(top), line,
                 fit.points, fit.cut ? text : std::u16string());
    top += h;
  }
}

void printColumnNumbers(Surface& p, const std::vector<CellNumber>& numbers, double left, double right) {
  constexpr double kRoom = 40;
  const double full = p.FontSize();
  const double widest = right - left - 2 * kRoom;
  // The largest size, a quarter point apart, at which `text` is at most `width` wide.
  auto sizeFor = [&](const std::u16string& text, double width) {
    const double perPoint = estimatedTextWidth(text, 1);
    if (perPoint <= 0 || perPoint * full <= width) return full;
    return std::floor(width / perPoint / kSizeStep) * kSizeStep;
  };
  double shared = full;
  for (const CellNumber& n : numbers) {
    const std::u16string text = printedForm(n.value);
    if (sizeFor(text, right - kRoom - n.x) >= kNameFloorPoints || sizeFor(text, widest) >= kNameFloorPoints) continue;
    shared = std::min(shared, sizeFor(text, widest));
  }
  for (const CellNumber& n : numbers) {
    const std::u16string text = printedForm(n.value);
    double s = shared < full ? shared : sizeFor(text, right - kRoom - n.x);
    double x = n.x;
    if (s >= full && x >= left + kRoom) {
      p.CurrentX = static_cast<float>(x);
      p.CurrentY = static_cast<float>(n.y);
      p.Print(n.value);
      continue;
    }
    if (shared >= full && s < kNameFloorPoints) s = std::max(kNameFloorPoints, std::min(full, sizeFor(text, widest)));
    s = std::min(s, full);
    x = std::max(left + kRoom, std::min(x, right - kRoom - estimatedTextWidth(text, s)));
    p.printSized(static_cast<float>(x), static_cast<float>(n.y + (lineHeight(full) - lineHeight(s)) / 2), text, s);
  }
}

}  // namespace hk
