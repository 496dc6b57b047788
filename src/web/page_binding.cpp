// The page's module: PageLesson (cli/page_lesson.h) for JavaScript, through embind. Each answer
// is an object {code, out, err}: the exit code, what the command line prints, and what it says on
// standard error. Bytes come in as a Uint8Array; texts are UTF-8 both ways.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <optional>
#include <string>

#include "cli/page_lesson.h"
#include "cli/page_practice.h"
#include "data/utf8.h"

namespace hk {

namespace {

// Gives JavaScript one stateful lesson object and four free practice functions. Arguments arrive
// converted by embind, flags and names are turned into the lesson's own enums and options, and
// toJs copies the returned answer into a plain object. All calls on one Lesson act on the same
// PageLesson, so what open, choose and the setters leave there is what its later calls work from.
// The practice functions need no Lesson.
emscripten::val toJs(const PageAnswer& a) {
  emscripten::val o = emscripten::val::object();
  // These property names are the contract with the page's script: renaming one still builds, but
  // the script then reads undefined.
  o.set("code", a.code);
  o.set("out", a.out);
  o.set("err", a.err);
  return o;
}

// A Lesson made by the script lives on the WebAssembly heap until the script calls its delete();
// JavaScript must release embind objects itself.
class PageModule {
public:
  // embind copies a Uint8Array into the string byte for byte. A JavaScript string would be encoded
  // as UTF-8 instead, which changes binary data.
  emscripten::val open(const std::string& bytes, const std::string& name) { return toJs(lesson_.open(bytes, name)); }
  // Returns nothing, as setView does, so the script has no code to check after either call.
  void choose(const std::string& sheet) { lesson_.choose(sheet); }
  emscripten::val setColumns(const std::string& columns) { return toJs(lesson_.setColumns(columns)); }
  emscripten::val setLayout(const std::string& layout) { return toJs(lesson_.setLayout(layout)); }
  void setView(bool horizontal, bool values, bool outliers, bool roundAxis) {
    lesson_.setView(horizontal, values, outliers, roundAxis ? AxisRule::Round : AxisRule::Standard);
  }
  emscripten::val load() { return toJs(lesson_.load()); }
  emscripten::val table() { return toJs(lesson_.table()); }
  emscripten::val plot() { return toJs(lesson_.plot()); }
  emscripten::val summary() const { return toJs(lesson_.summary()); }
  emscripten::val explain(const std::string& series) const { return toJs(lesson_.explain(series)); }
  // classWidth: a positive width, or 0 (or NaN) for the default one; marked: a result's key or "";
  // polygon: the histogram's 度数折れ線.
  emscripten::val surface(const std::string& kind, const std::string& series, double classWidth,
                          const std::string& marked, bool polygon) const {
    // The name must be resolved first: k is dereferenced below, which is valid only when it holds
    // a kind.
    const std::optional<SurfaceKind> k = surfaceKindNamed(kind);
    // An unknown kind never reaches the lesson: the answer has code 2, an empty out and the
    // message as one line in err.
    if (!k) return toJs({2, {}, unknownSurfaceKind(kind) + "\n"});
    // 2.5 is passed on as 2.5. 0, -1 and NaN fail the comparison, and infinity passes it but fails
    // isfinite; all of these become nullopt, the default width.
    const std::optional<double> width = classWidth > 0 && std::isfinite(classWidth) ? std::optional(classWidth) : std::nullopt;
    const FrequencyPolygon line = polygon ? FrequencyPolygon::Shown : FrequencyPolygon::Hidden;
    return toJs(lesson_.surface(*k, series, width, marked, line));
  }
  emscripten::val tableCell(double x, double y) const { return toJs(lesson_.tableCell(x, y)); }
  // The handout: the blank version or not, the explanation pages or not, the blank data sorted or
  // not, the file's name printed or not, the heading (empty: the sheet's title), today's date.
  emscripten::val handout(bool blank, bool explanations, bool sorted, bool fileName, const std::string& heading,
                          int year, int month, int day) const {
    HandoutOptions o;
    // The sense turns round here: blank = true hides the answers.
    o.answers = blank ? HandoutAnswers::Hidden : HandoutAnswers::Shown;
    o.explanations = explanations ? HandoutExplanations::Added : HandoutExplanations::Left;
    o.dataOrder = sorted ? HandoutDataOrder::Ascending : HandoutDataOrder::AsInSheet;
    o.fileName = fileName ? HandoutFileName::Printed : HandoutFileName::Left;
    o.heading = fromUtf8(heading);
    return toJs(lesson_.handout(o, year, month, day));
  }
  emscripten::val tableSeries() const { return toJs(lesson_.tableSeries()); }
  emscripten::val classWidths(const std::string& series) const { return toJs(lesson_.classWidths(series)); }
  emscripten::val descriptions() const { return toJs(lesson_.descriptions()); }
  // The pictures come back as bare strings, not as {code, out, err}, so the script must not look
  // for a code on them.
  std::string picture2() const { return lesson_.picture2(); }
  std::string picture3() const { return lesson_.picture3(); }

private:
  PageLesson lesson_;
};

// The numbers stay texts and go on unparsed; the call is static, so no open lesson is involved.
emscripten::val practice(const std::string& count, const std::string& level, const std::string& seed) {
  return toJs(PageLesson::practice(count, level, seed));
}

// Inside this namespace a function named practiceProblem would hide the library's one that it
// calls, hence the suffix. The script still sees the plain name.
emscripten::val practiceProblemJs(const std::string& number, const std::string& level, const std::string& kinds) {
  return toJs(practiceProblem(number, level, kinds));
}
emscripten::val practiceFigureJs(const std::string& number, const std::string& level, const std::string& kinds) {
  return toJs(practiceFigure(number, level, kinds));
}
// Here answers comes before kinds, while the two functions above take kinds third. All four are
// strings, so a swap would compile unnoticed.
emscripten::val practiceCheckJs(const std::string& number, const std::string& level, const std::string& answers,
                                const std::string& kinds) {
  return toJs(practiceCheck(number, level, answers, kinds));
}

}  // namespace

EMSCRIPTEN_BINDINGS(hakohige) {
  // Only what is registered here can be reached from the script; a new public method of PageModule
  // needs its own line.
  emscripten::class_<PageModule>("Lesson")
      .constructor<>()
      .function("open", &PageModule::open)
      .function("choose", &PageModule::choose)
      .function("setColumns", &PageModule::setColumns)
      .function("setLayout", &PageModule::setLayout)
      .function("setView", &PageModule::setView)
      .function("load", &PageModule::load)
      .function("table", &PageModule::table)
      .function("plot", &PageModule::plot)
      .function("summary", &PageModule::summary)
      .function("explain", &PageModule::explain)
      .function("surface", &PageModule::surface)
      .function("tableCell", &PageModule::tableCell)
      .function("handout", &PageModule::handout)
      .function("tableSeries", &PageModule::tableSeries)
      .function("classWidths", &PageModule::classWidths)
      .function("descriptions", &PageModule::descriptions)
      .function("picture2", &PageModule::picture2)
      .function("picture3", &PageModule::picture3);
  emscripten::function("practice", &practice);
  emscripten::function("practiceProblem", &practiceProblemJs);
  emscripten::function("practiceFigure", &practiceFigureJs);
  emscripten::function("practiceCheck", &practiceCheckJs);
}

}  // namespace hk
