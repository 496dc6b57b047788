#include "lesson/handout.h"

#include <optional>

#include "data/notation.h"
#include "data/utf8.h"
#include "data/value.h"
#include "views/axis.h"
#include "views/explanation_layout.h"

namespace hk {

namespace {

std::u16string number(int n) {
  const std::string s = std::to_string(n);
  return std::u16string(s.begin(), s.end());
}

// The name the handout gives its source: the file's own name, or what a paste is.
std::u16string sourceName(const Lesson& lesson) {
  if (lesson.source().pasted) return u"貼り付けたデータ";
  return fromUtf8(lesson.workbook().filename().string());
}

// The title or the unit as the sheet gives it; one without a text form (an error value) is left out.
std::u16string captionText(const Value& v) { return v.isError() ? std::u16string() : textForm(v); }

}  // namespace

std::u16string handoutDate(int year, int month, int day) {
  return number(year) + u"年" + number(month) + u"月" + number(day) + u"日";
}

std::u16string defaultHandoutHeading(const Lesson& lesson) {
  const std::u16string title = lesson.reached(LessonStage::Loaded) ? captionText(lesson.dataSet().Title) : u"";
  return title.empty() ? std::u16string(kHandoutHeading) : title;
}

Handout makeHandout(const Lesson& lesson, const HandoutOptions& options, const std::u16string& date) {
  HandoutContent c;
  c.heading = options.heading.empty() ? defaultHandoutHeading(lesson) : options.heading;
  c.date = date;
  if (lesson.reached(LessonStage::Loaded)) {
    // The title under the heading only where the heading is not the title already.
    const std::u16string title = captionText(lesson.dataSet().Title);
    if (title != c.heading) c.title = title;
    c.unit = captionText(lesson.dataSet().Unit);
  }
  if (options.fileName == HandoutFileName::Printed) c.file = sourceName(lesson);
  c.blank = options.answers == HandoutAnswers::Hidden;
  c.dataSorted = options.dataOrder == HandoutDataOrder::Ascending;

  // The blank table's columns reach the last named series.
  int columns = 1;
  for (int k = 0; k < kSeriesCount; ++k)
    if (lesson.dataSet().isNamed(k)) columns = k + 1;
  if (lesson.reached(LessonStage::Tabled))
    c.table = c.blank ? blankTable(lesson.picture2(), columns) : lesson.picture2();
  if (lesson.reached(LessonStage::Plotted))
    c.plot = c.blank ? blankPlot(lesson.dataSet(), lesson.axis(), lesson.plotOptions(), lesson.picture3())
                     : lesson.picture3();
  if (!lesson.reached(LessonStage::Tabled)) c.missing = u"まだ ② の表と ③ の箱ひげ図がありません。";
  else if (!lesson.reached(LessonStage::Plotted)) c.missing = u"まだ ③ の箱ひげ図がありません。";

  const std::vector<SeriesExplanation> series = lesson.explainSeries();
  if (c.blank)
    for (const SeriesExplanation& e : series) {
      HandoutData d{e.name, {}};
      const std::vector<Value>& values = c.dataSorted ? e.sorted : lesson.sheetOrder(e.series);
      for (const Value& v : values) d.values.push_back(sentenceNumber(v));
      c.data.push_back(std::move(d));
    }
  if (options.explanations == HandoutExplanations::Added) {
    // Laid out a column wide, so that two stand side by side on a page.
    for (const SeriesExplanation& e : series)
      c.explanations.push_back(layoutSeriesExplanation(e, std::nullopt, kHandoutColumnWidth));
    if (std::optional<AxisExplanation> axis = lesson.explainAxis()) {
      // The blank plot's grid goes on below the bottom where a value lies there.
      DataSet wider = lesson.dataSet();
      if (c.blank && axisToEveryValue(wider, lesson.axis()).IntervalCount != lesson.axis().IntervalCount)
        axis->lines.push_back(u"このプリントでは、すべての値に場所があるように、目盛りを " + sentenceNumber(wider.AxisBottom) +
                              u" までのばしてあります。");
      c.explanations.push_back(layoutAxisExplanation(*axis, kHandoutColumnWidth));
    }
  }
  return layoutHandout(c);
}

}  // namespace hk
