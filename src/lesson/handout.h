#pragma once
// The handout of a lesson: its table and plot as shown now (with the plot options that are on),
// laid out on A4 pages (views/handout_layout.h), optionally with the drawn explanation of every
// named series and of the axis on the pages after, or as the blank version for pupils to fill in:
// the table without its values (only the columns up to the last named series, with an empty row of
// 四分位範囲), the plot without its boxes, the data listed in the sheet's order or sorted. The
// heading is the one typed, else the sheet's title; the file's name is printed only when asked
// for. Reads the lesson
// only; the surfaces are copied. What the lesson has not reached yet is left out and named on
// the page (the window offers printing only once the plot is shown).

#include <string>

#include "lesson/lesson.h"
#include "views/handout_layout.h"

namespace hk {

enum class HandoutAnswers { Shown, Hidden };
enum class HandoutExplanations { Left, Added };
// How the blank version lists the data: as the sheet holds them (the pupils sort them), or sorted.
enum class HandoutDataOrder { AsInSheet, Ascending };
enum class HandoutFileName { Left, Printed };

struct HandoutOptions {
  HandoutAnswers answers = HandoutAnswers::Shown;
  HandoutExplanations explanations = HandoutExplanations::Left;
  HandoutDataOrder dataOrder = HandoutDataOrder::AsInSheet;
  HandoutFileName fileName = HandoutFileName::Left;
  std::u16string heading;  // empty: handoutHeading's default
  friend bool operator==(const HandoutOptions&, const HandoutOptions&) = default;
};

// A date as the handout prints it: "2026年12月22日".
std::u16string handoutDate(int year, int month, int day);

// The heading the window shows above everything.
inline constexpr char16_t kHandoutHeading[] = u"四分位数と箱ひげ図Ｃ";

// The heading a handout gets when none is typed: the sheet's title once ① read it, else the
// window's heading.
std::u16string defaultHandoutHeading(const Lesson& lesson);

// `date` as handoutDate writes it. A header without a text form fails with 13, as ④ does.
Handout makeHandout(const Lesson& lesson, const HandoutOptions& options, const std::u16string& date);

}  // namespace hk
