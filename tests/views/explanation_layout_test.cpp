// The drawn explanation read back: the halves' brackets cover exactly their values, the middle
// value is boxed, the marks stand on or between the values they come from, the marked line is
// marked, and no two texts meet even at 500 values.
#include "views/explanation_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "stats/summary.h"
#include "views/value_labels.h"

namespace hk {
namespace {

// Values r + 0.5 for ranks r = 1..n, so that no value reads like a rank.
SeriesExplanation explained(int n) {
  DataSet d;
  startUpRecord(d);
  d.SeriesName(0) = Value::text(u"A組");
  for (int r = 1; r <= n; ++r) d.DataValue(r, 0) = Value::number(n - r + 1.5);
  d.DataCount(0) = Value::integer(static_cast<std::int16_t>(n));
  SummariseSeries(d, 0);
  return ExplainSeries(d, 0);
}

std::u16string valueText(int rank) { return textForm(Value::number(rank + 0.5)); }

struct Box { float left, top, right, bottom; };

Box boxOf(const TextFigure& t) {
  const float w = static_cast<float>(estimatedTextWidth(t.text, t.points));
  const float h = static_cast<float>(lineHeight(t.points));
  float left = t.x, top = t.y;
  switch (t.anchor) {
    case TextAnchor::TopCentre: left -= w / 2; break;
    case TextAnchor::TopRight: left -= w; break;
    case TextAnchor::MiddleLeft: top -= h / 2; break;
    case TextAnchor::MiddleCentre: left -= w / 2; top -= h / 2; break;
    case TextAnchor::MiddleRight: left -= w; top -= h / 2; break;
    case TextAnchor::BottomCentre: left -= w / 2; top -= h; break;
    case TextAnchor::TopLeft: break;
  }
  return {left, top, left + w, top + h};
}

const TextFigure& valueAt(const Surface& s, int rank) {
  const TextFigure* t = s.findText(valueText(rank));
  if (!t) ADD_FAILURE() << "no value of rank " << rank;
  static const TextFigure none;
  return t ? *t : none;
}

TEST(ExplanationLayout, BracketsCoverExactlyTheirHalfAndTheMiddleIsBoxedApart) {
  struct Case { int n; std::vector<std::string> pieces; std::optional<int> middle; } cases[] = {
      {12, {"lower 1-6", "upper 7-12"}, std::nullopt},
      {13, {"lower 1-6", "upper 8-13"}, 7},
      {23, {"lower 1-10", "lower 11-11", "upper 13-22", "upper 23-23"}, 12},
      {3, {"lower 1-1", "upper 3-3"}, 2},
      {1, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("n " + std::to_string(c.n));
    const SeriesExplanation e = explained(c.n);
    const Surface s = layoutSeriesExplanation(e, std::nullopt);
    std::vector<std::string> pieces;
    for (const Item& f : s.drawnFigures())
      if (const auto* l = std::get_if<LineFigure>(&f.shape); l && l->X1 != l->X2 && f.label.find(' ') != std::string::npos &&
                                                             (f.label.starts_with("lower") || f.label.starts_with("upper")) &&
                                                             f.label.find("left") == std::string::npos &&
                                                             f.label.find("right") == std::string::npos)
        pieces.push_back(f.label);
    EXPECT_EQ(pieces, c.pieces);
    // Every value lies over exactly the bracket of its own half, or in the middle's box.
    for (int r = 1; r <= c.n; ++r) {
      SCOPED_TRACE("rank " + std::to_string(r));
      const TextFigure& v = valueAt(s, r);
      int under = 0;
      for (const std::string& label : c.pieces) {
        const LineFigure* l = s.findLine(label);
        if (v.x > l->X1 && v.x < l->X2 && l->Y1 > v.y && l->Y1 - v.y < 600) {
          ++under;
          const bool lower = label.starts_with("lower");
          EXPECT_TRUE(lower ? r <= e.lower->last : r >= e.upper->first) << label;
        }
      }
      EXPECT_EQ(under, (c.middle == r || c.n == 1) ? 0 : 1);
    }
    if (c.middle) {
      const LineFigure* top = s.findLine("middle " + std::to_string(*c.middle) + " top");
      ASSERT_NE(top, nullptr);
      const TextFigure& v = valueAt(s, *c.middle);
      EXPECT_LT(top->X1, v.x);
      EXPECT_GT(top->X2, v.x);
      EXPECT_LT(top->Y1, v.y);
    }
  }
}

TEST(ExplanationLayout, MarksStandOnOrBetweenTheirValues) {
  // n 13: Q1 between ranks 3 and 4, the median on 7, Q3 between 10 and 11.
  const Surface s = layoutSeriesExplanation(explained(13), std::nullopt);
  EXPECT_EQ(s.caption(), "求め方");  // the name a saved picture is offered under
  std::vector<float> marks;
  for (const TextFigure& t : s.placedTexts())
    if (t.text == u"▲") marks.push_back(t.x);
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_FLOAT_EQ(marks[0], (valueAt(s, 3).x + valueAt(s, 4).x) / 2);
  EXPECT_FLOAT_EQ(marks[1], valueAt(s, 7).x);
  EXPECT_FLOAT_EQ(marks[2], (valueAt(s, 10).x + valueAt(s, 11).x) / 2);
}

// The y of the value of that rank, or none where it is left out of a long series.
std::optional<float> rowOfRank(const Surface& s, int rank) {
  const TextFigure* t = s.findText(valueText(rank));
  return t ? std::optional<float>(t->y) : std::nullopt;
}

TEST(ExplanationLayout, EachHalfAndTheMiddleStartRowsOfTheirOwn) {
  for (int n : {2, 12, 13, 20, 21, 500}) {
    SCOPED_TRACE("n " + std::to_string(n));
    const SeriesExplanation e = explained(n);
    const Surface s = layoutSeriesExplanation(e, std::nullopt);
    // The rows each value lies on, by part: no row holds values of two parts.
    std::set<float> lower, middle, upper;
    for (int r = 1; r <= n; ++r) {
      const std::optional<float> y = rowOfRank(s, r);
      if (!y) continue;
      (r <= e.lower->last ? lower : r >= e.upper->first ? upper : middle).insert(*y);
    }
    EXPECT_LT(*lower.rbegin(), middle.empty() ? *upper.begin() : *middle.begin());
    if (!middle.empty()) {
      EXPECT_LT(*middle.rbegin(), *upper.begin());
    }
    // Each half is named once, whatever rows it takes.
    int named = 0;
    for (const TextFigure& t : s.placedTexts()) named += t.text == u"前半" || t.text == u"後半";
    EXPECT_EQ(named, 2);
    // Every value a result comes from is shown.
    for (const Derivation& d : e.results)
      for (int r : d.ranks) EXPECT_TRUE(rowOfRank(s, r)) << "rank " << r;
    // An even count's median is marked between the halves (▼ over the upper half's first value),
    // an odd count's under its middle value, above the upper half.
    bool marked = false;
    for (const TextFigure& t : s.placedTexts()) {
      if (n % 2 == 0) marked = marked || (t.text == u"▼" && t.y > *lower.rbegin() && t.y < *upper.begin());
      else marked = marked || (t.text == u"▲" && t.x == valueAt(s, *e.middle).x && t.y > *middle.begin() && t.y < *upper.begin());
    }
    EXPECT_TRUE(marked);
  }
  // 500 values: rows of twenty at most, the rows between those that matter named in one line.
  const Surface s = layoutSeriesExplanation(explained(500), std::nullopt);
  int elided = 0;
  for (const TextFigure& t : s.placedTexts()) elided += t.text.starts_with(u"…");
  EXPECT_GE(elided, 4);
  EXPECT_LT(s.ScaleHeight(), 30000) << "500 values take a few screens at most";
}

TEST(ExplanationLayout, TheMarkedLineIsMarkedAndNoOther) {
  const SeriesExplanation e = explained(7);
  const Surface plain = layoutSeriesExplanation(e, std::nullopt);
  EXPECT_EQ(plain.findText(u"▶"), nullptr);
  EXPECT_EQ(plain.findLine("marked"), nullptr);

  const Surface marked = layoutSeriesExplanation(e, Quantity::ThirdQuartile);
  const TextFigure* arrow = marked.findText(u"▶");
  const TextFigure* line = marked.findText(e.lines[static_cast<std::size_t>(e.result(Quantity::ThirdQuartile).line)]);
  ASSERT_NE(arrow, nullptr);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(arrow->y, line->y);
  ASSERT_NE(marked.findLine("marked"), nullptr);
  EXPECT_GT(marked.findLine("marked")->Y1, line->y);
}

TEST(ExplanationLayout, NoTwoTextsMeetAndAllLieOnTheSurface) {
  struct Case { const char* label; SeriesExplanation e; } cases[] = {
      {"500 values", explained(500)},
      {"21 values", explained(21)},
      {"2 values: three marks on two cells", explained(2)},
      {"1 value: three marks on one", explained(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Surface s = layoutSeriesExplanation(c.e, Quantity::Median);
    std::vector<Box> boxes;
    for (const TextFigure& t : s.placedTexts()) boxes.push_back(boxOf(t));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const Box& a = boxes[i];
      ASSERT_GE(a.left, 0) << i;
      ASSERT_LE(a.right, s.ScaleWidth()) << i;
      ASSERT_LE(a.bottom, s.ScaleHeight()) << i;
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const Box& b = boxes[j];
        const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
        ASSERT_TRUE(apart) << toUtf8(s.placedTexts()[i].text) << " meets " << toUtf8(s.placedTexts()[j].text);
      }
    }
  }
}

TEST(ExplanationLayout, TheAxisShowsItsTicksAndExtremes) {
  DataSet d;
  startUpRecord(d);
  d.SeriesName(0) = Value::text(u"A組");
  d.MinValue(0) = Value::number(12);
  d.MaxValue(0) = Value::number(87);
  d.AxisTop = Value::number(90);
  d.AxisBottom = Value::number(10);
  d.StepIndex = Value::integer(6);
  const Surface s = layoutAxisExplanation(*ExplainAxis(d, 8, 10));
  EXPECT_EQ(s.caption(), "目盛りの決め方");
  for (const char16_t* t : {u"90", u"10", u"◀ 最大値 87", u"◀ 最小値 12"}) EXPECT_NE(s.findText(t), nullptr);
  ASSERT_NE(s.findLine("tick 8"), nullptr);
  EXPECT_EQ(s.findLine("tick 9"), nullptr);
  // 87 lies 3/80 of the way down from 90.
  const LineFigure* top = s.findLine("tick 0");
  const LineFigure* bottom = s.findLine("tick 8");
  EXPECT_NEAR(s.findLine("maximum")->Y1, top->Y1 + (bottom->Y1 - top->Y1) * 3 / 80, 0.5);
}

}  // namespace
}  // namespace hk
