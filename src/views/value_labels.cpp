#include "views/value_labels.h"

#include <algorithm>

namespace hk {

namespace {

struct Group {
  double low, high;  // the positions of its first and last label
  std::vector<std::u16string> texts;
  double centre() const { return (low + high) / 2; }
  std::u16string text() const {
    std::u16string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (i > 0 && texts[i] == texts[i - 1]) continue;
      if (!joined.empty()) joined += u" / ";
      joined += texts[i];
    }
    return joined;
  }
};

}  // namespace

std::vector<AxisLabel> mergeLabels(std::vector<AxisLabel> labels,
                                   const std::function<double(const std::u16string&)>& extent,
                                   double gap) {
  std::stable_sort(labels.begin(), labels.end(),
                   [](const AxisLabel& a, const AxisLabel& b) { return a.position < b.position; });
  std::vector<Group> groups;
  for (const AxisLabel& l : labels) groups.push_back({l.position, l.position, {l.text}});

  // Join the first pair of neighbours that overlap, then look again from the start: a merged
  // label is longer and may now reach the next one.
  for (bool merged = true; merged && groups.size() > 1;) {
    merged = false;
    for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
      const Group& a = groups[i];
      const Group& b = groups[i + 1];
      const double room = b.centre() - a.centre();
      const double needed = (extent(a.text()) + extent(b.text())) / 2 + gap;
      if (room < needed) {
        Group joined{a.low, b.high, a.texts};
        joined.texts.insert(joined.texts.end(), b.texts.begin(), b.texts.end());
        groups[i] = std::move(joined);
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        merged = true;
        break;
      }
    }
  }
  std::vector<AxisLabel> result;
  for (const Group& g : groups) result.push_back({g.centre(), g.text()});
  return result;
}

double estimatedTextWidth(const std::u16string& text, double points) {
  const double em = 20 * points;
  double width = 0;
  for (char16_t c : text) {
    if (c >= u'0' && c <= u'9') {
      width += 0.56 * em;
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
    lines.push_back(line.substr(0, cut));
    line = line.substr(cut);
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

}  // namespace hk
