/*
 * Pins down the drawing surface that the table and the upright plot are drawn on: the figures it
 * starts with, how they are looked up, how text is printed and how the stacking order is kept.
 * Figures are reached by array name and index through line and rect, which throw a Failure when
 * there is no such element. Print records a text at CurrentX and CurrentY, and Cls drops those
 * texts and returns the position to zero. Named figures, printed texts and added items share one
 * list, so the later tests reorder and erase in it and then look the named figures up again.
 */
#include "views/surface.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/failure.h"
#include "support/failures.h"

namespace hk {
namespace {

TEST(SurfaceTest, Picture2HasTheTableRulesFixedByTheLayout) {
  const Surface s = Surface::picture2();
  EXPECT_EQ(s.name(), "Picture2");
  EXPECT_FALSE(s.Visible);
  EXPECT_FLOAT_EQ(s.ScaleWidth(), 15585.0f);
  EXPECT_FLOAT_EQ(s.ScaleHeight(), 3360.0f);
  EXPECT_DOUBLE_EQ(s.FontSize(), 18.0);
  // Both counts are asserted because the loops below index up to 6 and 4, and an index without an
  // element would throw.
  ASSERT_EQ(s.count("Line1"), 7);
  ASSERT_EQ(s.count("Line2"), 5);
  EXPECT_EQ(s.count("Line3"), 0);
  EXPECT_EQ(s.count("Shape1"), 0);
  // The Line1 rules run the full height of the surface, from 0 to ScaleHeight.
  for (int i = 0; i <= 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.line("Line1", i).Y1, 0.0f);
    EXPECT_EQ(s.line("Line1", i).Y2, 3360.0f);
    EXPECT_TRUE(s.line("Line1", i).Visible);
    EXPECT_EQ(s.line("Line1", i).style, LineStyle::Solid);
  }
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(s.line("Line2", i).X1, 0.0f);
  // 7 of Line1 and 5 of Line2 make 12, so the order has room for each figure once and for nothing
  // else.
  EXPECT_EQ(s.stackingOrder().size(), 12u);
}

TEST(SurfaceTest, Picture3HasEveryFigureWithItsStyle) {
  const Surface s = Surface::picture3();
  EXPECT_EQ(s.name(), "Picture3");
  EXPECT_FALSE(s.Visible);
  EXPECT_FLOAT_EQ(s.ScaleWidth(), 15585.0f);
  EXPECT_FLOAT_EQ(s.ScaleHeight(), 5385.0f);
  EXPECT_DOUBLE_EQ(s.FontSize(), 20.25);
  struct Case { const char* array; int count; LineStyle style; };
  const Case cases[] = {
      {"Line3", 7, LineStyle::Solid},  {"Line4", 12, LineStyle::Solid},
      {"Line5", 6, LineStyle::Solid},  {"Line6", 6, LineStyle::Solid},
      {"Line7", 6, LineStyle::Thick},  {"Line8", 6, LineStyle::Solid},
      {"Line9", 12, LineStyle::Dotted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.array);
    // A wrong count ends the whole test here, before the inner loop can index past the array.
    ASSERT_EQ(s.count(c.array), c.count);
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(s.line(c.array, i).style, c.style);
  }
  EXPECT_EQ(s.count("Shape1"), 6);
  EXPECT_EQ(s.count("Line1"), 0);
}

// A half goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -0.5 gives 0, which is still
// a valid index. An empty value counts as 0 and a text is read as a number.
TEST(SurfaceTest, IndexesAreRoundedHalfToEven) {
  Surface s = Surface::picture3();
  struct Case { const char* label; Value index; int element; };
  const Case cases[] = {
      {"2.5", Value::number(2.5), 2},   {"3.5", Value::number(3.5), 4},
      {"empty", Value(), 0},            {"text 7", Value::text(u"7"), 7},
      {"11.4", Value::number(11.4), 11}, {"-0.5", Value::number(-0.5), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Comparing addresses proves that it is the same element; two different lines could hold equal
    // values.
    EXPECT_EQ(&s.line("Line4", c.index), &s.line("Line4", c.element));
  }
  EXPECT_EQ(&s.rect("Shape1", Value::number(4.5)), &s.rect("Shape1", 4));
}

// The limits are tested after rounding: Line5 has elements 0 to 5, and 5.5 rounds to 6, one past
// the end. A name of the other kind of figure fails like an unknown name, while a text that is no
// number is a type mismatch instead.
TEST(SurfaceTest, IndexWithoutElementFails) {
  Surface p2 = Surface::picture2();
  Surface p3 = Surface::picture3();
  // The lambdas capture nothing, so they convert to plain function pointers; each gets both
  // surfaces and uses the one its case is about.
  struct Case { const char* label; void (*touch)(Surface&, Surface&); FailureNumber number; };
  const Case cases[] = {
      {"Line4(12)", [](Surface&, Surface& s) { s.line("Line4", 12); }, FailureNumber::SubscriptOutOfRange},
      {"Line4(-1)", [](Surface&, Surface& s) { s.line("Line4", -1); }, FailureNumber::SubscriptOutOfRange},
      {"Line5(6)", [](Surface&, Surface& s) { s.line("Line5", Value::number(5.5)); }, FailureNumber::SubscriptOutOfRange},
      {"Shape1(6)", [](Surface&, Surface& s) { s.rect("Shape1", 6); }, FailureNumber::SubscriptOutOfRange},
      {"Shape1 as a line", [](Surface&, Surface& s) { s.line("Shape1", 0); }, FailureNumber::SubscriptOutOfRange},
      {"Line1 on Picture3", [](Surface&, Surface& s) { s.line("Line1", 0); }, FailureNumber::SubscriptOutOfRange},
      {"Shape1 on Picture2", [](Surface& s, Surface&) { s.rect("Shape1", 0); }, FailureNumber::SubscriptOutOfRange},
      {"Line2(5)", [](Surface& s, Surface&) { s.line("Line2", 5); }, FailureNumber::SubscriptOutOfRange},
      {"text index", [](Surface&, Surface& s) { s.line("Line4", Value::text(u"a")); }, FailureNumber::TypeMismatch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    try {
      c.touch(p2, p3);
      // ADD_FAILURE records the error and goes on, so the remaining cases still run.
      ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
      EXPECT_EQ(f.failureNumber(), c.number);
    }
  }
}

TEST(SurfaceTest, OutOfRangeNamesTheFigure) {
  const Surface s = Surface::picture3();
  try {
    s.line("Line9", 12);
    FAIL() << "no failure";
  } catch (const Failure& f) {
    EXPECT_NE(f.detail().find("Line9(12)"), std::string::npos) << f.detail();
  }
}

// A number is printed with a place for its sign in front and a space behind: 100 gives " 100 " and
// -50 gives "-50 ". A text is kept as it is, even "12". An empty value still adds one text, with
// nothing in it.
TEST(SurfaceTest, PrintKeepsThePrintedFormAtThePrintPosition) {
  Surface s = Surface::picture2();
  struct Case { const char* label; Value value; std::u16string printed; };
  const Case cases[] = {
      {"whole number", Value::number(100), u" 100 "},
      {"fraction", Value::number(12.5), u" 12.5 "},
      {"negative", Value::number(-50), u"-50 "},
      {"zero", Value::number(0), u" 0 "},
      {"integer", Value::integer(7), u" 7 "},
      {"text", Value::text(u"最大値"), u"最大値"},
      {"text of a number", Value::text(u"12"), u"12"},
      {"empty", Value(), u""},
      {"empty text", Value::text(u""), u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Cls has to come before the position is set, since it resets the position to zero; it also
    // removes the previous case's text, so that one text is left to look at.
    s.Cls();
    s.CurrentX = 123.5f;
    // 123.5 and 456.25 are exact in binary, so the stored position can be compared without a
    // tolerance.
    s.CurrentY = 456.25f;
    s.Print(c.value);
    ASSERT_EQ(s.texts().size(), 1u);
    EXPECT_EQ(s.texts()[0].text, c.printed);
    EXPECT_EQ(s.texts()[0].x, 123.5f);
    EXPECT_EQ(s.texts()[0].y, 456.25f);
  }
}

TEST(SurfaceTest, ClsErasesTextsAndResetsThePositionButKeepsFigures) {
  Surface s = Surface::picture3();
  s.line("Line4", 3).X1 = 99.0f;
  s.rect("Shape1", 2).Visible = false;
  s.CurrentX = 10;
  s.CurrentY = 20;
  s.Print(Value::text(u"a"));
  s.Print(Value::text(u"b"));
  EXPECT_EQ(s.texts().size(), 2u);
  // The position is set away from zero again just before Cls, so the zeros below can only come
  // from Cls, whatever Print did to it.
  s.CurrentX = 30;
  s.CurrentY = 40;
  s.Cls();
  EXPECT_TRUE(s.texts().empty());
  EXPECT_EQ(s.CurrentX, 0.0f);
  EXPECT_EQ(s.CurrentY, 0.0f);
  EXPECT_EQ(s.line("Line4", 3).X1, 99.0f);
  EXPECT_FALSE(s.rect("Shape1", 2).Visible);
}

// Position of a figure in the stacking order: smaller is higher.
std::ptrdiff_t depth(const Surface& s, const char* a, int i) {
  const auto& order = s.stackingOrder();
  auto it = std::find(order.begin(), order.end(), FigureRef{a, i});
  // EXPECT is used because ASSERT needs a function returning void. A figure that isn't found gives
  // the size of the order, deeper than every real position.
  EXPECT_NE(it, order.end()) << a << "(" << i << ")";
  return it - order.begin();
}

// Each figure counted once, together with a size equal to the sum of the counts, means the order
// is a permutation: nothing is missing, repeated or foreign.
TEST(SurfaceTest, Picture3StacksEveryFigureOnce) {
  const Surface s = Surface::picture3();
  const auto& order = s.stackingOrder();
  const char* const arrays[] = {"Line3", "Line4", "Line5", "Line6", "Line7", "Line8", "Line9", "Shape1"};
  std::size_t total = 0;
  for (const char* a : arrays) {
    total += static_cast<std::size_t>(s.count(a));
    for (int i = 0; i < s.count(a); ++i)
      EXPECT_EQ(std::count(order.begin(), order.end(), FigureRef{a, i}), 1)
          << a << "(" << i << ")";
  }
  EXPECT_EQ(order.size(), total);
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.front(), (FigureRef{"Line3", 6}));
  EXPECT_EQ(order.back(), (FigureRef{"Line9", 9}));
}

TEST(SurfaceTest, Picture3StackingPutsBarOnBoxAndBoxOverWhiskerAndGrid) {
  const Surface s = Surface::picture3();
  // For each series the order from the top is Line7, Shape1, Line5, and Shape1 also covers all
  // twelve Line9 lines. Smaller depth is higher, hence the less-than.
  for (int k = 0; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_LT(depth(s, "Line7", k), depth(s, "Shape1", k));
    EXPECT_LT(depth(s, "Shape1", k), depth(s, "Line5", k));
    for (int g = 0; g <= 11; ++g) EXPECT_LT(depth(s, "Shape1", k), depth(s, "Line9", g)) << g;
  }
  // A few neighbours taken straight from the layout's list.
  EXPECT_EQ(depth(s, "Line8", 2) + 1, depth(s, "Line7", 5));
  EXPECT_EQ(depth(s, "Line5", 1) + 1, depth(s, "Line4", 11));
  EXPECT_EQ(depth(s, "Line4", 10) + 1, depth(s, "Line7", 0));
  EXPECT_EQ(depth(s, "Line3", 0) + 1, depth(s, "Line4", 0));
  EXPECT_EQ(depth(s, "Line4", 7) + 1, depth(s, "Line9", 8));
  EXPECT_EQ(depth(s, "Line9", 0) + 1, depth(s, "Line9", 11));
}

TEST(SurfaceTest, AStackingOrderNamesEveryFigureOnce) {
  Surface s = Surface::picture2();
  std::vector<FigureRef> order = s.stackingOrder();
  std::reverse(order.begin(), order.end());
  s.setStackingOrder(order);
  // Line2(4) was last before the reversal. It is now first, and the cases below are built around
  // it.
  EXPECT_EQ(s.stackingOrder().front(), (FigureRef{"Line2", 4}));

  struct Case { const char* label; std::vector<FigureRef> order; const char* named; };
  // The three bad orders: one lacks Line2(4); one has it at both ends, which also pushes out the
  // former last figure, yet the repeated one is named; one is complete but adds Line3(0), which
  // this surface doesn't have.
  std::vector<FigureRef> missing(order.begin() + 1, order.end());
  std::vector<FigureRef> repeated = order;
  repeated.back() = order.front();
  std::vector<FigureRef> unknown = order;
  unknown.push_back({"Line3", 0});
  const Case cases[] = {
      {"missing", missing, "Picture2.Line2(4)"},
      {"repeated", repeated, "Picture2.Line2(4)"},
      {"unknown", unknown, "Picture2.Line3(0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // All cases use the same surface, so each also depends on the refusals before it having left
    // the order alone.
    const std::optional<Failure> f = test::failureFrom([&] { s.setStackingOrder(c.order); });
    ASSERT_TRUE(f);
    EXPECT_EQ(f->failureNumber(), FailureNumber::SubscriptOutOfRange);
    EXPECT_EQ(f->detail(), c.named);
  }
  EXPECT_EQ(s.stackingOrder().front(), (FigureRef{"Line2", 4}));  // a refused order changes nothing
}

// One list: texts printed and items added between a reordering keep every named figure where
// its seed name finds it, and each layer paints in the order the items came.
TEST(SurfaceTest, NamedFiguresStayFoundWhileOtherItemsComeAndGo) {
  Surface s = Surface::picture2();
  // 777 marks this one line, so that finding it again after the reordering shows the name still
  // leads to the same figure.
  s.line("Line2", 3).X2 = 777;
  s.Print(Value::text(u"A"));
  s.drawLine(0, 0, 10, 10, LineStyle::Solid, "added", ItemRole::Whisker, 2);
  s.drawText(5, 5, u"placed", 9, TextAnchor::TopLeft, ItemRole::ValueLabel, 2);
  s.Print(Value::text(u"B"));
  std::vector<FigureRef> order = s.stackingOrder();
  std::reverse(order.begin(), order.end());
  s.setStackingOrder(order);
  EXPECT_EQ(s.line("Line2", 3).X2, 777.0f);
  EXPECT_EQ(s.stackingOrder(), order);
  // Only the two printed texts count here; the one added by drawText is listed by placedTexts.
  ASSERT_EQ(s.texts().size(), 2u);
  EXPECT_EQ(s.texts()[1].text, u"B");
  ASSERT_NE(s.findLine("added"), nullptr);
  EXPECT_EQ(s.drawnFigures().front().series, 2);

  s.Cls();
  // The added line is a Whisker and the added text a ValueLabel, and showsAnswer picks both roles.
  // The named figures stay, whatever their role.
  s.eraseDrawn([](const Item& i) { return showsAnswer(i.role); });
  EXPECT_TRUE(s.texts().empty());
  EXPECT_TRUE(s.placedTexts().empty());
  EXPECT_EQ(s.findLine("added"), nullptr);
  EXPECT_EQ(s.line("Line2", 3).X2, 777.0f);
  EXPECT_EQ(s.items().size(), 12u);  // the named figures only

  EXPECT_FALSE(s.hidesNamed(ItemRole::Rule));
  // The figure is chosen by its seed name, not by its place in the list, which the reversal has
  // changed. Hiding this single rule is enough for hidesNamed to answer true for the role, while
  // its neighbour Line1(5) stays visible.
  s.hideNamed([&s](const Item& i) { return s.seedOf(i) == FigureRef{"Line1", 6}; });
  EXPECT_TRUE(s.hidesNamed(ItemRole::Rule));
  EXPECT_FALSE(s.line("Line1", 6).Visible);
  EXPECT_TRUE(s.line("Line1", 5).Visible);
}

}  // namespace
}  // namespace hk
