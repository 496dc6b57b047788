/*
 * Serves the browser page's practice: a problem as JSON, its plots, and the marks of its answers.
 * The three public functions begin by passing number, level and kinds to problemAsked, which gives
 * either the problem or a refusal with code 2, and then branch on the problem's kind. Nothing is
 * kept between calls, so practiceCheck must be given the same number, level and kinds as
 * practiceProblem, or the answers are judged against another problem. Answers come back by
 * position, so the order in which practiceProblem writes statements and choices is the order
 * practiceCheck counts in.
 */
#include "cli/page_practice.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "data/json.h"
#include "data/utf8.h"
#include "practice/practice_answer.h"
#include "practice/practice_feedback.h"
#include "practice/practice_plot.h"
#include "practice/practice_problem.h"
#include "stats/five_number.h"
#include "stats/frequency_table.h"
#include "views/surface_json.h"

namespace hk {

namespace {

// The choices of a statement, in the order the window offers them.
constexpr Truth kChoices[] = {Truth::True, Truth::False, Truth::Unknown};

// One of two outcomes: with `problem` set, `refusal` is a default answer nobody reads; with it
// empty, `refusal` is what the caller returns unchanged.
struct Asked {
  std::optional<Problem> problem;
  PageAnswer refusal;
};

// Checks the number, then the level, then the kinds, and refuses at the first that is bad, so a
// request with several faults hears of one. The problem is made after all three have passed.
Asked problemAsked(const std::string& number, const std::string& level, const std::string& kinds) {
  int n = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), n);
  // from_chars stops at the first character that is no digit, so "12a" parses as 12 and is caught
  // by the end test; an empty text or a number too large for int is caught by ec.
  if (ec != std::errc() || end != number.data() + number.size() || n < kFirstProblemNumber || n > kLastProblemNumber)
    return {std::nullopt, {2, {}, "問題番号は 1 から 999999 までの整数にしてください。\n"}};
  const std::optional<PracticeLevel> l = levelFromName(fromUtf8(level));
  if (!l) return {std::nullopt, {2, {}, "レベルは やさしい、ふつう、むずかしい のどれかにしてください。\n"}};
  ProblemKinds chosen;
  // Takes the keys between commas. For "compute,read" the first key ends at 7 and the second,
  // where find gives npos, at the size 12; `at` then becomes 13 and the loop ends. A comma at the
  // very end adds no key.
  for (std::size_t at = 0; at < kinds.size();) {
    const std::size_t end = std::min(kinds.find(',', at), kinds.size());
    const std::optional<ProblemKind> k = kindFromKey(std::string_view(kinds).substr(at, end - at));
    if (!k)
      return {std::nullopt, {2, {}, "問題の種類は compute read match outlier frequency compare から選んでください: " + kinds + "\n"}};
    chosen.add(*k);
    at = end + 1;
  }
  // An empty list means the level's own mix, which is put in here, so makeProblem is not handed an
  // empty set from the page.
  return {makeProblem(n, *l, chosen.empty() ? ProblemKinds::levelDefault() : chosen), {}};
}

// Splits at newlines and keeps empty lines, since a line's position says which question it
// answers: "3\n\n5" gives "3", "" and "5". A newline at the end adds no further line, and an empty
// text gives none.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    out.emplace_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return out;
}

std::string u8(std::u16string_view s) { return toUtf8(s); }

// A 度数分布表 problem's columns after the classes', as its blanks name them.
constexpr const char* kFrequencyMembers[] = {"count", "relative", "cumulative"};

// The keys of an 外れ値 problem's fields, in OutlierField's order.
constexpr const char* kOutlierKeys[kOutlierFieldCount] = {"q1", "q3", "iqr", "lower", "upper", "outliers"};

// A statement's choices as offered: the comparison's third says 読み取れない.
std::u16string_view choiceText(Truth t, ProblemKind kind) {
  return kind == ProblemKind::Compare ? claimChoice(t) : truthChoice(t);
}

// Writes the statements from index `first` on, so a comparison can leave out its conclusions. The
// choices follow the order of kChoices, which practiceCheck indexes with the number the page sends
// back; the two must stay in step.
void writeStatements(JsonWriter& json, const std::vector<Statement>& statements, std::size_t first, ProblemKind kind) {
  json.key("statements").beginArray(JsonLayout::Inline);
  for (std::size_t i = first; i < statements.size(); ++i) json.string(u8(statements[i].text));
  json.endArray();
  json.key("choices").beginArray(JsonLayout::Inline);
  for (Truth t : kChoices) json.string(u8(choiceText(t, kind)));
  json.endArray();
}

// A choice given as the index of one of `count` ("0", "1", …); none for anything else.
int chosenIndex(std::string_view chosen, int count) {
  // Starts at -1 because from_chars leaves it untouched when there is nothing to parse, as with
  // the empty line of an unanswered question.
  int c = -1;
  const auto [end, ec] = std::from_chars(chosen.data(), chosen.data() + chosen.size(), c);
  return ec == std::errc() && end == chosen.data() + chosen.size() && c >= 0 && c < count ? c : -1;
}

// The mark of a choice: 選んでください for none made, as the window says.
std::string choiceMark(int chosen, bool right) {
  // No choice made outranks `right`, so an unanswered question asks for a choice instead of
  // showing a wrong mark.
  return chosen < 0 ? std::string("選んでください") : u8(markText(right ? AnswerMark::Right : AnswerMark::Wrong));
}

void writeMarks(JsonWriter& json, bool allRight, const std::vector<std::string>& marks) {
  json.key("allRight").boolean(allRight);
  json.key("marks").beginArray();
  for (const std::string& m : marks) json.string(m);
  json.endArray();
}

}  // namespace

// The answers themselves are left out: a blank cell is sent empty, and statements go without their
// truth or reason. Each branch writes just the keys its kind needs, after the four that all kinds
// share.
PageAnswer practiceProblem(const std::string& number, const std::string& level, const std::string& kinds) {
  const Asked asked = problemAsked(number, level, kinds);
  if (!asked.problem) return asked.refusal;
  const Problem& p = *asked.problem;
  JsonWriter json;
  json.beginObject(JsonLayout::Lines).key("number").integer(p.number);
  json.key("level").string(u8(levelName(p.level)));
  json.key("kind").string(kindKey(p.kind));
  json.key("question").string(u8(problemQuestion(p)));
  if (p.kind == ProblemKind::Compute) {
    json.key("values").string(u8(problemValuesText(p.compute, u",  ")));
    json.key("unit").string(u8(p.compute.unit));
    json.key("fields").beginArray(JsonLayout::Inline);
    for (int i = 0; i < kAnswerFieldCount; ++i) {
      // The loop index is the enum's value, so the fields come out in the order AnswerField
      // declares them.
      const AnswerField f = static_cast<AnswerField>(i);
      json.beginObject().key("key").string(answerFieldKey(f)).key("name").string(u8(answerFieldName(f))).endObject();
    }
    json.endArray();
  } else if (p.kind == ProblemKind::Outlier) {
    json.key("values").string(u8(problemValuesText(p.outlier.values, p.outlier.decimals, u",  ")));
    json.key("unit").string(u8(p.outlier.unit));
    json.key("fields").beginArray(JsonLayout::Inline);
    for (int i = 0; i < kOutlierFieldCount; ++i) {
      json.beginObject().key("key").string(kOutlierKeys[i]);
      json.key("name").string(u8(outlierFieldName(static_cast<OutlierField>(i)))).endObject();
    }
    json.endArray();
  } else if (p.kind == ProblemKind::Frequency) {
    const FrequencyProblem& fr = p.frequency;
    json.key("values").string(u8(problemValuesText(fr.values, fr.decimals, u",  ")));
    json.key("unit").string(u8(fr.unit));
    json.key("headers").beginArray();
    json.string("階級（" + u8(fr.unit) + "）").string("度数").string("相対度数").string("累積度数").endArray();
    // The table's cells as the window shows them, a blank cell empty; the blanks in the order
    // their answers are given.
    json.key("rows").beginArray(JsonLayout::Lines);
    for (std::size_t r = 0; r < fr.table.rows.size(); ++r) {
      const FrequencyRow& row = fr.table.rows[r];
      // In the order of kFrequencyMembers, so that index m below picks the same column's text and
      // name.
      const std::string shown[] = {std::to_string(row.count), u8(shareText(row.relative)), std::to_string(row.cumulative)};
      json.beginArray().string(u8(classRange(row)));
      for (int m = 0; m < 3; ++m) {
        bool blank = false;
        // A cell is blank when one of the blanks has both its row and its member. The member is
        // compared as text through string_view, not as a pointer.
        for (const FrequencyBlank& b : fr.blanks)
          if (b.row == static_cast<int>(r) && std::string_view(b.member) == kFrequencyMembers[m]) blank = true;
        json.string(blank ? std::string() : shown[m]);
      }
      json.endArray();
    }
    json.endArray();
    json.key("blanks").beginArray();
    for (const FrequencyBlank& b : fr.blanks) {
      // Columns count from the class range at 0, so a member's column is its index in
      // kFrequencyMembers plus one: "relative", at index 1, is column 2.
      int column = 1;
      for (int m = 0; m < 3; ++m)
        if (std::string_view(b.member) == kFrequencyMembers[m]) column = m + 1;
      json.beginObject().key("row").integer(b.row).key("column").integer(column);
      json.key("name").string(u8(classRange(fr.table.rows[static_cast<std::size_t>(b.row)])) + "の" + u8(blankMemberName(b)));
      json.endObject();
    }
    json.endArray();
  } else if (p.kind == ProblemKind::Match) {
    json.key("names").beginArray(JsonLayout::Inline);
    for (const MatchDataset& d : p.match.datasets) json.string(u8(d.name));
    json.endArray();
    json.key("boxes").beginArray(JsonLayout::Inline);
    // The label is the box plot's place on the page, made from the circled digits that follow one
    // another in Unicode: place 0 gives ①, place 1 gives ②. That place, not the data set's index,
    // is what the page sends back as an answer.
    for (std::size_t pos = 0; pos < p.match.boxOrder.size(); ++pos)
      json.string(u8(std::u16string(1, static_cast<char16_t>(0x2460 + pos))));
    json.endArray();
  } else if (p.kind == ProblemKind::Compare) {
    const CompareProblem& c = p.compare;
    json.key("headers").beginArray(JsonLayout::Inline);
    for (FiveNumber n : kFiveNumbers) json.string(u8(compareHeading(n)));
    json.endArray();
    json.key("groups").beginArray(JsonLayout::Lines);
    for (const ReadingSeries& s : c.data.series) {
      json.beginObject().key("name").string(u8(s.name)).key("five").beginArray();
      for (const Value& v : s.five) json.string(u8(problemValueText(v.toDouble(), c.data.decimals)));
      json.endArray().endObject();
    }
    json.endArray();
    json.key("parts").beginArray(JsonLayout::Lines);
    json.string(u8(kCompareGroupTask)).string(u8(kCompareClaimTask));
    json.endArray();
    json.key("features").beginArray(JsonLayout::Inline);
    for (const CompareFeature& f : c.features) json.string(u8(f.text));
    json.endArray();
    // The first conclusions() claims are skipped: they say which group is better, which the page
    // asks as a question of its own.
    writeStatements(json, c.claims, static_cast<std::size_t>(c.conclusions()), p.kind);
  } else {
    writeStatements(json, p.reading.statements, 0, p.kind);
  }
  json.endObject();
  return {0, json.finish(), {}};
}

// Chooses by kind between two shapes of JSON: an object of several surfaces for a match, or one
// surface with an extra field for a read or a compare problem.
PageAnswer practiceFigure(const std::string& number, const std::string& level, const std::string& kinds) {
  const Asked asked = problemAsked(number, level, kinds);
  if (!asked.problem) return asked.refusal;
  const Problem& p = *asked.problem;
  if (p.kind == ProblemKind::Match) {
    const MatchPlots plots = matchPlots(p.match);
    // Joined by hand because surfaceJson already returns finished JSON text, which would be
    // escaped if it were written as a JSON string.
    std::string out = "{\"histograms\": [";
    for (std::size_t i = 0; i < plots.histograms.size(); ++i) out += (i ? ", " : "") + surfaceJson(plots.histograms[i]);
    return {0, out + "], \"boxes\": " + surfaceJson(plots.boxes) + "}", {}};
  }
  // Kinds without a plot are no failure: the answer has code 0 and an empty out, which the page
  // must not parse as JSON.
  if (p.kind != ProblemKind::Read && p.kind != ProblemKind::Compare) return {};
  const PracticePlot plot = readingPlot(p.kind == ProblemKind::Compare ? p.compare.data : p.reading);
  // Formats the number as JSON would, in a writer of its own. The insertion below drops the last
  // character of finish(), so it relies on the writer ending its text with exactly one character
  // after the number. It also puts a comma after the new field, so the surface's object must have
  // a field of its own to follow.
  JsonWriter used;
  used.number(plot.usedWidth);
  std::string out = surfaceJson(plot.surface);
  // The width the series use, before the surface's own fields: the page shows that part only,
  // as the window does.
  out.insert(out.find('{') + 1, "\"usedWidth\": " + used.finish().substr(0, used.finish().size() - 1) + ", ");
  return {0, out, {}};
}

// Marks typed answers, matches and judged statements in three branches. Missing or unreadable
// choices are not refused; they count as not chosen and make allRight false.
PageAnswer practiceCheck(const std::string& number, const std::string& level, const std::string& answers,
                         const std::string& kinds) {
  const Asked asked = problemAsked(number, level, kinds);
  if (!asked.problem) return asked.refusal;
  const Problem& p = *asked.problem;
  const std::vector<std::string> given = lines(answers);
  // Reads past the last line as empty, so a short list of answers is judged as unanswered and not
  // read out of range.
  const auto answer = [&](std::size_t i) { return i < given.size() ? given[i] : std::string(); };
  bool allRight = true;
  JsonWriter json;
  json.beginObject(JsonLayout::Lines);
  std::vector<std::string> marks;
  if (p.kind == ProblemKind::Compute || p.kind == ProblemKind::Outlier || p.kind == ProblemKind::Frequency) {
    std::vector<std::u16string> typed;
    for (const std::string& g : given) typed.push_back(fromUtf8(g));
    const TypedMarks typedMarks = markTypedAnswers(p, typed);
    for (AnswerMark m : typedMarks.marks) marks.push_back(u8(markText(m)));
    allRight = typedMarks.allRight;
    writeMarks(json, allRight, marks);
    json.key("feedback").string(u8(typedMarks.feedback));
  } else if (p.kind == ProblemKind::Match) {
    // Each histogram's box plot, by its position; each wrong one with the number that decides it.
    const MatchProblem& m = p.match;
    std::string reasons;
    for (std::size_t i = 0; i < m.datasets.size(); ++i) {
      const int chosen = chosenIndex(answer(i), static_cast<int>(m.boxOrder.size()));
      // An unanswered histogram has -1, which equals no position, so it counts as wrong and its
      // reason is given too.
      const bool right = chosen == m.answer[i];
      if (!right) {
        allRight = false;
        reasons += (reasons.empty() ? "" : "\n") + u8(matchReason(m, static_cast<int>(i)));
      }
      marks.push_back(choiceMark(chosen, right));
    }
    writeMarks(json, allRight, marks);
    json.key("feedback").string(allRight ? std::string("全部正解です。") : reasons);
  } else {
    // The statements to judge, after a comparison's group and features.
    const bool compare = p.kind == ProblemKind::Compare;
    // Bound for a read problem as well, but its contents are used just where `compare` holds.
    const CompareProblem& c = p.compare;
    std::size_t at = 0;
    std::vector<std::string> featuresShown;
    if (compare) {
      // Each conclusion stands for one group, so their number is also the number of groups that
      // can be chosen.
      const int group = chosenIndex(answer(0), c.conclusions());
      if (group != c.better) allRight = false;
      marks.push_back(choiceMark(group, group == c.better));
      // The features ticked, against those that show the better group's conclusion.
      std::vector<bool> ticked(c.features.size());
      const std::string list = answer(1);
      // Walks the ticked indexes as problemAsked walks the kinds. An index that is no feature's is
      // passed over, and a repeated one changes nothing.
      for (std::size_t from = 0; from < list.size();) {
        const std::size_t end = std::min(list.find(',', from), list.size());
        if (const int f = chosenIndex(std::string_view(list).substr(from, end - from), static_cast<int>(c.features.size())); f >= 0)
          ticked[static_cast<std::size_t>(f)] = true;
        from = end + 1;
      }
      bool anyTicked = false, same = true;
      for (std::size_t f = 0; f < c.features.size(); ++f) {
        const std::vector<int>& supports = c.features[f].supports;
        // A feature belongs to the answer when the better group's index is among the conclusions
        // it supports.
        const bool shows = std::find(supports.begin(), supports.end(), c.better) != supports.end();
        if (shows) featuresShown.push_back(u8(c.features[f].text));
        anyTicked = anyTicked || ticked[f];
        // The ticks must match exactly. If features 0 and 2 show the conclusion, "0,2" is right,
        // while "0" and "0,1,2" are both wrong.
        same = same && ticked[f] == shows;
      }
      if (!same) allRight = false;
      // The 0 just says that something was ticked; the features get one mark together.
      marks.push_back(choiceMark(anyTicked ? 0 : -1, same));
      at = 2;
    }
    const std::vector<Statement>& statements = compare ? c.claims : p.reading.statements;
    std::vector<std::string> reasons;
    for (std::size_t i = compare ? static_cast<std::size_t>(c.conclusions()) : 0; i < statements.size(); ++i, ++at) {
      const int chosen = chosenIndex(answer(at), 3);
      // The test for -1 must come first, since it guards the index into kChoices.
      const bool right = chosen >= 0 && kChoices[chosen] == statements[i].truth;
      if (!right) allRight = false;
      marks.push_back(choiceMark(chosen, right));
      // Given for right and wrong answers alike, so reasons[i] stays beside the i-th judged
      // statement.
      reasons.push_back("答え: " + u8(choiceText(statements[i].truth, p.kind)) + "。" + u8(statements[i].reason));
    }
    writeMarks(json, allRight, marks);
    json.key("reasons").beginArray(JsonLayout::Lines);
    for (const std::string& r : reasons) json.string(r);
    json.endArray();
    if (compare) {
      std::string shown;
      for (const std::string& f : featuresShown) shown += (shown.empty() ? "" : "、") + f;
      json.key("feedback").string("理由になる特徴: " + shown + "\n解答例: " + u8(c.model));
    }
  }
  json.endObject();
  return {0, json.finish(), {}};
}

}  // namespace hk
