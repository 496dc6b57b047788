#include "views/value_labels.h"

#include <algorithm>

namespace hk {

namespace {

struct Group {
  double low, high;  // the positions of its first and last label
  std::vector<std::u16string> texts;
  // How many texts distinct() holds.
  std::size_t lines() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) n += i == 0 || texts[i] != texts[i - 1] ? 1 : 0;
    return n;
  }
  // Its texts in ascending order, a text repeated in a row once (a flat box shows "60" once).
  std::vector<std::u16string> distinct() const {
    std::vector<std::u16string> kept;
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (i == 0 || texts[i] != texts[i - 1]) kept.push_back(texts[i]);
    return kept;
  }
  std::u16string joined() const {
    std::u16string text;
    for (const std::u16string& t : distinct()) {
      if (!text.empty()) text += u" / ";
      text += t;
    }
    return text;
  }
};

// Gathers overlapping labels into groups until no two overlap: the first pair of neighbours that
// would overlap is joined, then the search starts again, since a joined group is longer and may
// now reach the next. extent(g) is a group's length along the axis, centre(g, extent) where it
// lies.
template <typename Extent, typename Centre>
std::vector<Group> gather(std::vector<AxisLabel> labels, Extent extent, Centre centre, double gap) {
  std::stable_sort(labels.begin(), labels.end(),
                   [](const AxisLabel& a, const AxisLabel& b) { return a.position < b.position; });
  std::vector<Group> groups;
  for (const AxisLabel& l : labels) groups.push_back({l.position, l.position, {l.text}});
  for (bool merged = true; merged && groups.size() > 1;) {
    merged = false;
    for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
      const Group& a = groups[i];
      const Group& b = groups[i + 1];
      const double ea = extent(a), eb = extent(b);
      if (centre(b, eb) - centre(a, ea) < (ea + eb) / 2 + gap) {
        Group joined{a.low, b.high, a.texts};
        joined.texts.insert(joined.texts.end(), b.texts.begin(), b.texts.end());
        groups[i] = std::move(joined);
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        merged = true;
        break;
      }
    }
  }
  return groups;
}

double middle(const Group& g) { return (g.low + g.high) / 2; }

// Where a group of that extent lies: on the middle of its positions, moved inside the band where
// it would reach past an end, into the band's middle when it is longer than the band.
double placed(const Group& g, double extent, double low, double high) {
  if (extent >= high - low) return (low + high) / 2;
  return std::clamp(middle(g), low + extent / 2, high - extent / 2);
}

}  // namespace

std::vector<AxisLabel> mergeLabels(std::vector<AxisLabel> labels,
                                   const std::function<double(const std::u16string&)>& extent,
                                   double gap, double low, double high) {
  const auto length = [&](const Group& g) { return extent(g.joined()); };
  const auto centre = [&](const Group& g, double e) { return placed(g, e, low, high); };
  std::vector<AxisLabel> result;
  for (const Group& g : gather(std::move(labels), length, centre, gap)) {
    const std::u16string text = g.joined();
    result.push_back({centre(g, extent(text)), text});
  }
  return result;
}

std::vector<LabelBlock> stackLabels(std::vector<AxisLabel> labels, double pitch, double gap, double low,
                                    double high) {
  const auto length = [&](const Group& g) { return pitch * static_cast<double>(g.lines()); };
  const auto centre = [&](const Group& g, double extent) { return placed(g, extent, low, high); };
  std::vector<LabelBlock> result;
  for (const Group& g : gather(std::move(labels), length, centre, gap))
    result.push_back({centre(g, length(g)), g.distinct()});
  return result;
}

double estimatedTextWidth(const std::u16string& text, double points) {
  const double em = 20 * points;
  double width = 0;
  for (char16_t c : text) {
    if (c >= u'0' && c <= u'9') {
      width += 0.64 * em;
    } else if (c == u'.' || c == u' ' || c == u',') {
      width += 0.3 * em;
    } else if (c < 0x80) {
      width += 0.6 * em;
    } else {
      width += em;
    }
  }
  return width;
}

double lineHeight(double points) { return 20 * points * 1.25; }

namespace {

bool closesText(char16_t c) { return c == u'、' || c == u'。' || c == u'）' || c == u'」' || c == u','; }

bool opensText(char16_t c) { return c == u'（' || c == u'「'; }

bool breaksAfter(char16_t c) { return c == u' ' || c == u'、' || c == u'。' || c == u'）' || c == u','; }

}  // namespace

// Greedy wrapping at the width: after a blank or a Japanese comma or stop where there is one in
// the line, else between any two characters.
std::vector<std::u16string> wrapText(const std::u16string& text, double points, double width) {
  std::vector<std::u16string> lines;
  std::u16string line;
  for (char16_t c : text) {
    line += c;
    if (estimatedTextWidth(line, points) <= width) continue;
    // A comma or stop in the later half of the line is the better place; else the last blank.
    std::size_t cut = line.size() - 1, blank = 0;
    for (std::size_t i = line.size() - 1; i-- > 0;) {
      if (line[i] != u' ' && breaksAfter(line[i]) && i + 1 >= line.size() / 2) {
        cut = i + 1;
        blank = 0;
        break;
      }
      if (line[i] == u' ' && blank == 0) blank = i + 1;
    }
    if (blank != 0) cut = blank;
    // A comma, a stop or a closing bracket never starts a line, an opening bracket never ends
    // one: the character before them goes down with them.
    while (cut > 1 && cut < line.size() && (closesText(line[cut]) || opensText(line[cut - 1]))) --cut;
    lines.push_back(line.substr(0, cut));
    line = line.substr(cut);
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

}  // namespace hk
