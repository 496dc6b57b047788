/*
 * Produces the worked solution for each answer field of a problem and marks a pupil's typed
 * answers against it. Compute steps are picked out of the explanation ExplainSeries gives for a
 * temporary record, outlier problems reuse them for their quartiles, and frequency steps are
 * written from the table's rows. markTypedAnswers chooses the branch by problem kind, collects the
 * steps of the wrong numbers and hands them to stepsText for the feedback.
 */
#include "practice/practice_feedback.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "data/dataset.h"
#include "data/notation.h"
#include "data/utf8.h"
#include "stats/frequency_table.h"
#include "practice/practice_generation.h"
#include "stats/explanation.h"

namespace hk {

ComputeSteps computeSteps(const ComputeProblem& problem) {
  DataSet d;
  loadSummarised(d, 0, problem.context, problem.values);
  const SeriesExplanation e = ExplainSeries(d, 0);
  ComputeSteps s;
  // The explanation opens with the series' caption and column, which mean nothing here.
  const int first = e.result(Quantity::Minimum).line;
  // Starts at 1 to leave out the caption and stops before the minimum's line, where the first
  // answer's step begins. With a negative `first` the opening stays empty.
  for (int i = 1; i < first && i < static_cast<int>(e.lines.size()); ++i)
    s.opening.push_back(e.lines[static_cast<std::size_t>(i)]);
  // The position in this list is also the index into s.steps, so the order has to follow
  // AnswerField.
  const Quantity quantities[] = {Quantity::Minimum, Quantity::FirstQuartile, Quantity::Median,
                                 Quantity::ThirdQuartile, Quantity::Maximum};
  for (int f = 0; f < 5; ++f) {
    const int line = e.result(quantities[f]).line;
    // A negative line means the explanation has none for this quantity, and the step stays empty.
    if (line >= 0) s.steps[static_cast<std::size_t>(f)] = e.lines[static_cast<std::size_t>(line)];
  }
  // The interquartile range's line is the one that names it first.
  for (const std::u16string& line : e.lines)
    if (line.starts_with(answerFieldName(AnswerField::InterquartileRange))) {
      s.steps[static_cast<std::size_t>(AnswerField::InterquartileRange)] = line;
      break;
    }
  return s;
}

std::u16string_view outlierFieldName(OutlierField f) {
  // Looked up by the enumerator's value, so the order has to follow OutlierField.
  static const char16_t* const names[kOutlierFieldCount] = {u"第1四分位数", u"第3四分位数", u"四分位範囲",
                                                            u"Q1 − 1.5 × 四分位範囲", u"Q3 + 1.5 × 四分位範囲", u"外れ値"};
  return names[static_cast<int>(f)];
}

Value outlierAnswer(const OutlierProblem& p, OutlierField f) {
  switch (f) {
    case OutlierField::FirstQuartile: return Value::number(p.q1);
    case OutlierField::ThirdQuartile: return Value::number(p.q3);
    case OutlierField::InterquartileRange: return Value::number(p.iqr);
    case OutlierField::LowerFence: return Value::number(p.lower);
    case OutlierField::UpperFence: return Value::number(p.upper);
    case OutlierField::Outliers: break;
  }
  // The outliers are a list and have no single Value; markTypedAnswers checks that field with
  // checkAnswerList against p.outliers instead.
  return Value();
}

OutlierSteps outlierSteps(const OutlierProblem& p) {
  ComputeProblem asCompute;
  asCompute.context = p.context;
  asCompute.unit = p.unit;
  asCompute.values = p.values;
  asCompute.decimals = p.decimals;
  const ComputeSteps c = computeSteps(asCompute);
  OutlierSteps s;
  s.opening = c.opening;
  auto at = [&](OutlierField f) -> std::u16string& { return s.steps[static_cast<std::size_t>(f)]; };
  at(OutlierField::FirstQuartile) = c.step(AnswerField::FirstQuartile);
  at(OutlierField::ThirdQuartile) = c.step(AnswerField::ThirdQuartile);
  at(OutlierField::InterquartileRange) = c.step(AnswerField::InterquartileRange);
  const std::u16string iqr = operandText(p.iqr);
  // Both fences are printed from the numbers stored in the problem, not recalculated here. With q1
  // 10, q3 14 and iqr 4 they are 10 − 6 = 4 and 14 + 6 = 20.
  at(OutlierField::LowerFence) = u"Q1 − 1.5 × 四分位範囲 = " + operandText(p.q1) + u" − 1.5 × " + iqr + u" = " + sentenceNumber(p.lower);
  at(OutlierField::UpperFence) = u"Q3 + 1.5 × 四分位範囲 = " + operandText(p.q3) + u" + 1.5 × " + iqr + u" = " + sentenceNumber(p.upper);
  std::u16string list;
  for (double v : p.outliers) list += (list.empty() ? u"" : u"、") + problemValueText(v, p.decimals);
  // The sentence counts a value equal to a fence as an outlier (以下, 以上), so it has to agree with
  // how p.outliers was filled.
  at(OutlierField::Outliers) = sentenceNumber(p.lower) + u" 以下の値と " + sentenceNumber(p.upper) + u" 以上の値が外れ値なので、" +
                               (list.empty() ? std::u16string(u"このデータに外れ値はありません。")
                                             : u"外れ値は " + list + u" です。");
  return s;
}

std::u16string_view blankMemberName(const FrequencyBlank& b) {
  const std::string_view m = b.member;
  // Any member other than "count" and "relative" is taken as the cumulative count. blankAnswer and
  // blankStep branch on these returned texts, so a change of wording has to be made there too.
  return m == "count" ? u"度数" : m == "relative" ? u"相対度数" : u"累積度数";
}

Value blankAnswer(const FrequencyProblem& p, const FrequencyBlank& b) {
  const FrequencyRow& row = p.table.rows[static_cast<std::size_t>(b.row)];
  const std::u16string_view name = blankMemberName(b);
  if (name == u"度数") return Value::number(row.count);
  // Going through the printed text makes the rounded share the expected answer: for 1 of 3 that is
  // 0.33, and a typed 0.333 is wrong.
  if (name == u"累積度数") return Value::number(row.cumulative);
  // The share as the table prints it, to two decimals.
  return Value::number(std::strtod(toUtf8(shareText(row.relative)).c_str(), nullptr));
}

std::u16string blankStep(const FrequencyProblem& p, const FrequencyBlank& b) {
  const FrequencyRow& row = p.table.rows[static_cast<std::size_t>(b.row)];
  const std::u16string_view name = blankMemberName(b);
  const std::u16string range = classRange(row);
  if (name == u"度数")
    return range + u"の階級に入る値は " + countText(row.count) + u" 個なので、度数は " + countText(row.count) + u" です。";
  if (name == u"累積度数") {
    std::u16string sum;
    // Adds up the counts from the first class to this row inclusive: counts 2, 5, 3 at row 2 give
    // "2 + 5 + 3".
    for (int r = 0; r <= b.row; ++r) sum += (r ? u" + " : u"") + countText(p.table.rows[static_cast<std::size_t>(r)].count);
    return u"累積度数は、最初の階級から " + range + u"の階級までの度数の合計です。" + sum + u" = " + countText(row.cumulative);
  }
  const std::u16string shown = shareText(row.relative);
  // True when two decimals hold the share fully: 3 of 20 gives 300 % 20 = 0 and "=", 1 of 3 gives
  // 100 % 3 = 1 and "≒". The long long factor keeps the product from overflowing int, and the
  // total must not be zero.
  const bool exact = 100LL * row.count % p.table.total == 0;
  return u"相対度数 = 度数 ÷ 度数の合計 = " + countText(row.count) + u" ÷ " + countText(p.table.total) + (exact ? u" = " : u" ≒ ") +
         shown;
}

std::u16string stepsText(bool allRight, const std::vector<std::u16string>& wrong,
                         const std::vector<std::u16string>& opening) {
  if (allRight) return u"全部正解です。";
  // Not all right yet nothing wrong means that the remaining answers were not numbers, so the
  // pupil is asked for numbers and shown no solution.
  if (wrong.empty()) return u"答えを数で書きましょう。";
  std::u16string text = u"求め方:";
  for (const std::u16string& line : opening) text += u"\n" + line;
  for (const std::u16string& line : wrong) text += u"\n" + line;
  return text;
}

TypedMarks markTypedAnswers(const Problem& p, const std::vector<std::u16string>& typed) {
  TypedMarks out;
  std::vector<std::u16string> wrong;
  // A field missing from `typed` reads as empty text, which is marked NotANumber.
  const auto answer = [&](std::size_t i) { return i < typed.size() ? typed[i] : std::u16string(); };
  // The step comes as a callable so that its text is fetched or built only for a wrong number. An
  // answer that is not a number clears allRight but adds no step.
  const auto mark = [&](AnswerMark m, const auto& step) {
    out.marks.push_back(m);
    if (m != AnswerMark::Right) out.allRight = false;
    if (m == AnswerMark::Wrong) wrong.push_back(step());
  };
  // Stays empty for frequency problems, whose steps need no introduction.
  std::vector<std::u16string> opening;
  if (p.kind == ProblemKind::Compute) {
    const ComputeSteps steps = computeSteps(p.compute);
    for (int i = 0; i < kAnswerFieldCount; ++i) {
      const AnswerField f = static_cast<AnswerField>(i);
      // withoutUnit returns a view into the temporary string from answer(), which lives until this
      // whole call ends; keeping the view in a variable would leave it dangling.
      mark(checkAnswer(withoutUnit(answer(static_cast<std::size_t>(i)), p.compute.unit), p.compute.answer(f)),
           [&] { return steps.step(f); });
    }
    opening = steps.opening;
  } else if (p.kind == ProblemKind::Outlier) {
    const OutlierProblem& o = p.outlier;
    const OutlierSteps steps = outlierSteps(o);
    for (int i = 0; i < kOutlierFieldCount; ++i) {
      const OutlierField f = static_cast<OutlierField>(i);
      const std::u16string t = answer(static_cast<std::size_t>(i));
      // The list gets the unit along with the text because it may follow each number; the other
      // fields have it stripped first.
      mark(f == OutlierField::Outliers ? checkAnswerList(t, o.outliers, o.unit)
                                       : checkAnswer(withoutUnit(t, o.unit), outlierAnswer(o, f)),
           [&] { return steps.step(f); });
    }
    opening = steps.opening;
  } else if (p.kind == ProblemKind::Frequency) {
    const FrequencyProblem& fr = p.frequency;
    for (std::size_t i = 0; i < fr.blanks.size(); ++i)
      mark(checkAnswer(answer(i), blankAnswer(fr, fr.blanks[i])), [&] { return blankStep(fr, fr.blanks[i]); });
  } else {
    // Other kinds have no typed fields to mark here and return without marks or feedback.
    return out;
  }
  out.feedback = stepsText(out.allRight, wrong, opening);
  return out;
}

}  // namespace hk
