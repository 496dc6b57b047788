// The drawn 度数分布表: one row per class and a 計 row, each text inside its cell, the notes.
#include "views/frequency_table_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "views/value_labels.h"

namespace hk {
namespace {

// The texts whose middle lies in row `row` (0 the heads), left to right.
std::vector<const TextFigure*> rowTexts(const Surface& p, int row) {
  std::vector<const TextFigure*> out;
  const float y = kFrequencyTableTop + (static_cast<float>(row) + 0.5f) * kFrequencyRowHeight;
  for (const TextFigure& t : p.placedTexts())
    if (t.y == y) out.push_back(&t);
  return out;
}

TEST(DrawFrequencyTable, RowsTotalAndNotes) {
  // Eighths: 0.13 + 0.13 + 0.38 + 0.38 = 1.02, which the note explains.
  const std::vector<double> v = {0, 10, 20, 21, 22, 30, 31, 32};
  const FrequencyTable t = makeFrequencyTable(v, 20.5, 10);
  Surface p = frequencyTableSurface(static_cast<int>(t.rows.size()));
  DrawFrequencyTable(t, u"1組", u"点", p);

  std::vector<std::u16string> heads;
  for (const TextFigure* s : rowTexts(p, 0)) heads.push_back(s->text);
  EXPECT_EQ(heads, (std::vector<std::u16string>{u"階級（点）", u"階級値", u"度数", u"相対度数", u"累積度数", u"累積相対度数"}));
  std::vector<std::u16string> first;
  for (const TextFigure* s : rowTexts(p, 1)) first.push_back(s->text);
  EXPECT_EQ(first, (std::vector<std::u16string>{u"0 以上 10 未満", u"5", u"1", u"0.13", u"1", u"0.13"}));
  std::vector<std::u16string> total;
  for (const TextFigure* s : rowTexts(p, 5)) total.push_back(s->text);
  EXPECT_EQ(total, (std::vector<std::u16string>{u"計", u"8", u"1.02"}));
  EXPECT_NE(p.findText(u"中央値のある階級: 20 以上 30 未満"), nullptr);
  EXPECT_NE(p.findText(u"最頻値: 25、35（度数がいちばん大きい階級が 2 つあります）"), nullptr);
  EXPECT_NE(p.findText(u"相対度数は 度数 ÷ 度数の合計 で、小数第3位を四捨五入しています。そのため、合計が 1.00 "
                              u"ではなく 1.02 になります。"),
            nullptr);
  // Everything lies on the surface.
  for (const TextFigure& s : p.placedTexts()) EXPECT_LT(s.y, p.ScaleHeight());
}

TEST(DrawFrequencyTable, WideNumbersFitTheirCells) {
  // Classes of 1000000 between 1e12 and 1e12 + 5e6: the class texts are long.
  std::vector<double> v;
  for (int i = 0; i < 6; ++i) v.push_back(1e12 + i * 1e6);
  const FrequencyTable t = makeFrequencyTable(v, 1e12 + 2.5e6, 1e6);
  Surface p = frequencyTableSurface(static_cast<int>(t.rows.size()));
  DrawFrequencyTable(t, u"大きな値", u"", p);
  // The column rules, left to right.
  std::vector<float> rules;
  for (int c = 0; c <= 6; ++c) rules.push_back(p.findLine("column rule " + std::to_string(c))->X1);
  for (int row = 0; row <= static_cast<int>(t.rows.size()) + 1; ++row) {
    for (const TextFigure* s : rowTexts(p, row)) {
      SCOPED_TRACE(std::string(s->text.begin(), s->text.end()));
      const double w = estimatedTextWidth(s->text, s->points);
      const double left = s->anchor == TextAnchor::MiddleRight ? s->x - w : s->x - w / 2;
      const double right = left + w;
      // The text lies between two neighbouring rules.
      bool inside = false;
      for (std::size_t c = 0; c + 1 < rules.size(); ++c) inside |= left >= rules[c] && right <= rules[c + 1];
      EXPECT_TRUE(inside);
    }
  }
  // No unit: the heading says 階級 alone, not 階級（）.
  EXPECT_EQ(rowTexts(p, 0).front()->text, u"階級");
}

}  // namespace
}  // namespace hk
