/*
 * Reads the practice command's options, makes the sheet's problems and writes them with their
 * answers as JSON. Control runs from readPracticeOptions, which turns a UsageError of
 * parsePracticeOptions into an exit code, to sheetProblems and then practiceJson. The later steps
 * check nothing again: they rely on the parser having kept the count and the last problem number
 * in range. For a PDF just the path is recorded here.
 */
#include "cli/practice_report.h"

#include <charconv>
#include <cstddef>
#include <cstdio>
#include <chrono>
#include <optional>
#include <system_error>
#include <string_view>
#include <vector>

#include "cli/frequency_report.h"
#include "cli/option_parser.h"
#include "cli/usage.h"
#include "data/json.h"
#include "data/utf8.h"

namespace hk {

// The limits are written out here and in some of the messages below, while the checks use the
// constants; a change to a constant needs these texts changed too.
const char kPracticeUsage[] =
    "使い方: hakohige practice --count N --level L [--seed S] [--kinds K,...] (--pdf OUT | --format json)\n"
    "  --count N      問題の数 (1〜500)\n"
    "  --level L      やさしい、ふつう、むずかしい (easy, normal, hard)\n"
    "  --seed S       最初の問題番号 (1〜999999、省略時は時刻から選びます)\n"
    "  --kinds K,...  問題の種類: compute (計算)、read (読み取り)、match (対応)、outlier (外れ値)、\n"
    "                 frequency (度数分布表)、compare (比べて説明する) から。省略時は compute と read\n"
    "  --pdf OUT      問題と解答のページを A4 の PDF に書き出します\n"
    "  --format json  問題と解答を JSON で表示します\n";

namespace {

// The whole text must be a number: "10a", "+5", an empty text and a value too large for int all
// give nothing. "-5" does parse, and is left to the caller's range check.
std::optional<int> readWhole(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Ends in ".pdf", in any case.
bool endsWithPdf(std::string_view path) {
  const std::string_view ext = ".pdf";
  // Without this the subtraction below would wrap round for a path shorter than the ending.
  if (path.size() < ext.size()) return false;
  const std::string_view tail = path.substr(path.size() - ext.size());
  // Setting bit 0x20 lowers an ASCII capital, so 'P' (0x50) compares as 'p' (0x70); the dot has
  // that bit already and stays as it is.
  for (std::size_t i = 0; i < ext.size(); ++i)
    if ((tail[i] | 0x20) != ext[i]) return false;
  return true;
}

}  // namespace

// Works in two passes: the table's handlers check each value by itself and store it, then the
// tests after parseOptions look at what is missing or does not go together. Bad usage leaves as a
// UsageError.
PracticeOptions parsePracticeOptions(int argc, char** argv) {
  PracticeOptions o;
  // Whether an option was given cannot be told from the values in `o`, which has defaults, so it
  // is noted apart. For the PDF the path itself tells, as an empty one is refused.
  bool countSeen = false, levelSeen = false, seedSeen = false, jsonSeen = false;
  const std::vector<OptionSpec> table = {
      {"--count", OptionValue::Required, OptionRepeat::Once,
       [&](std::string_view t) {
         const std::optional<int> n = readWhole(t);
         if (!n || *n < 1 || *n > kLargestSheetCount)
           throw UsageError{"--count " + std::string(t) + ": 問題の数は 1 から " + std::to_string(kLargestSheetCount) +
                           " までの整数にしてください。"};
         o.count = *n;
         countSeen = true;
       }},
      {"--level", OptionValue::Required, OptionRepeat::Once,
       [&](std::string_view t) {
         const std::optional<PracticeLevel> level = levelFromName(fromUtf8(t));
         if (!level) throw UsageError{"--level " + std::string(t) + ": やさしい、ふつう、むずかしい のどれかにしてください。"};
         o.level = *level;
         levelSeen = true;
       }},
      {"--seed", OptionValue::Required, OptionRepeat::Once,
       [&](std::string_view t) {
         const std::optional<int> n = readWhole(t);
         if (!n || *n < kFirstProblemNumber || *n > kLastProblemNumber)
           throw UsageError{"--seed " + std::string(t) + ": 問題番号は 1 から 999999 までの整数にしてください。"};
         o.seed = *n;
         seedSeen = true;
       }},
      {"--kinds", OptionValue::Required, OptionRepeat::Once,
       [&](std::string_view t) {
         ProblemKinds kinds;
         std::size_t start = 0;
         // Empty pieces are skipped, so "compute,,read," gives two kinds, while "," gives none and
         // is refused after the loop.
         for (;;) {
           const std::size_t comma = t.find(',', start);
           const std::string_view key = t.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
           if (!key.empty()) {
             const std::optional<ProblemKind> kind = kindFromKey(key);
             if (!kind)
               throw UsageError{"--kinds: 知らない問題の種類です: " + std::string(key) +
                                "（compute, read, match, outlier, frequency, compare から選びます）"};
             kinds.add(*kind);
           }
           if (comma == std::string_view::npos) break;
           start = comma + 1;
         }
         if (kinds.empty()) throw UsageError{"--kinds の値が空です。"};
         o.kinds = kinds;
       }},
      {"--pdf", OptionValue::Required, OptionRepeat::Once,
       [&](std::string_view t) {
         // A sheet written under a data file's name (--pdf 2組.csv) would replace the pupils' list,
         // since this command reads no file the output writer could recognise as an input.
         if (!endsWithPdf(t)) throw UsageError{"--pdf " + std::string(t) + ": 問題用紙は .pdf に書き出します。"};
         o.pdf = std::string(t);
       }},
      {"--format", OptionValue::Required, OptionRepeat::Once,
       [&](std::string_view t) {
         if (t != "json") throw UsageError{"--format " + std::string(t) + ": 形式は json だけです。"};
         jsonSeen = true;
       }},
  };
  // The 2 passes over the program's name and the command's.
  parseOptions(argc, argv, 2, table);
  // Looked for before the tests for missing options, so a bare request for help is not refused for
  // want of --count. The other fields may then be unset, and the caller must test `help` first.
  o.help = asksForHelp(argc, argv, 2);
  if (o.help) return o;
  if (!countSeen) throw UsageError{"--count がありません。"};
  if (!levelSeen) throw UsageError{"--level がありません。"};
  // The two sides are equal when both outputs were asked for (true and true) or neither was (false
  // and false); exactly one is allowed.
  if (jsonSeen == !o.pdf.empty()) throw UsageError{"--pdf か --format json のどちらか一つを指定してください。"};
  if (!seedSeen) {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    // The number of seeds from which the whole sheet still fits. With numbers 1 to 999999 and 10
    // problems it is 999990, so the latest start is 999990 and the last problem 999999.
    const long long span = kLastProblemNumber - kFirstProblemNumber + 1 - (o.count - 1);
    // The remainder is taken unsigned, so it cannot be negative and the seed never falls below the
    // first number.
    o.seed = kFirstProblemNumber + static_cast<int>(static_cast<unsigned long long>(ticks) % static_cast<unsigned long long>(span));
  }
  // Matters for a seed given by hand: 999990 with 10 problems just fits, while 999991 would end at
  // 1000000. A seed taken from the clock is within the limit already.
  if (o.seed + o.count - 1 > kLastProblemNumber)
    throw UsageError{"--seed " + std::to_string(o.seed) + " から " + std::to_string(o.count) +
                             " 問では、問題番号が 999999 を超えます。"};
  return o;
}

// Returns 0 when the options can be used; otherwise the command should stop with the code
// returned. On bad usage `options` keeps what it held, since the exception comes before the
// assignment.
int readPracticeOptions(int argc, char** argv, PracticeOptions& options) {
  try {
    options = parsePracticeOptions(argc, argv);
  } catch (const UsageError& e) {
    return reportUsageError("practice", kPracticeUsage, "hakohige practice: " + e.reason);
  }
  return 0;
}

// The problems take consecutive numbers from the seed: seed 120 with 3 problems gives 120, 121 and
// 122. A single one can be asked for again by its own number, with the same level and kinds.
std::vector<Problem> sheetProblems(const PracticeOptions& options) {
  std::vector<Problem> problems;
  for (int i = 0; i < options.count; ++i) problems.push_back(makeProblem(options.seed + i, options.level, options.kinds));
  return problems;
}

// The helpers below all write to the one JsonWriter where it stands, so the order of the calls is
// the order of the keys. `head` and the others write into the problem's open object, which the
// loop opens and closes.
std::string practiceJson(const PracticeOptions& options, const std::vector<Problem>& problems) {
  JsonWriter json;
  auto text = [&](std::u16string_view t) -> JsonWriter& { return json.string(toUtf8(t)); };
  auto numbers = [&](const std::vector<double>& values) {
    json.beginArray();
    for (double v : values) json.number(v);
    json.endArray();
  };
  // Every problem opens with its kind, context and unit.
  auto head = [&](const char* kind, const std::u16string& context, const std::u16string& unit) {
    // Leaves the key "context" waiting for its value, which the next call must write.
    json.key("kind").string(kind).key("context");
    text(context);
    json.key("unit");
    text(unit);
  };
  // Named lists of values: the series of a reading problem, the data sets of a match.
  auto named = [&](const char* key, const auto& sets) {
    // Takes any list whose items have a name and values, so reading series and match data sets
    // share it.
    json.key(key).beginArray();
    for (const auto& set : sets) {
      json.beginObject().key("name");
      text(set.name);
      json.key("values");
      numbers(set.values);
      json.endObject();
    }
    json.endArray();
  };
  // The plot's round ticks, of a reading or a comparison.
  auto axis = [&](const ReadingProblem& r) {
    json.key("axis").beginObject()
        .key("ticks").string("round")
        .key("top").number(r.axisTop)
        .key("bottom").number(r.axisBottom)
        .key("step").number(r.axisStep)
        .key("intervals").integer(r.axisIntervals)
        .endObject();
  };
  // Unlike the page's statements, these carry their truth and reason, as the sheet holds its
  // answers.
  auto statements = [&](const char* key, const std::vector<Statement>& list) {
    json.key(key).beginArray();
    for (const Statement& s : list) {
      json.beginObject().key("text");
      text(s.text);
      json.key("truth");
      text(truthName(s.truth));
      json.key("reason");
      text(s.reason);
      json.endObject();
    }
    json.endArray();
  };
  json.beginObject(JsonLayout::Lines);
  // The seed actually used, also when the clock chose it, so the same sheet can be made again.
  json.key("seed").integer(options.seed);
  json.key("level");
  text(levelName(options.level));
  json.key("problems").beginArray(JsonLayout::Lines);
  for (const Problem& p : problems) {
    json.beginObject();
    json.key("number").integer(p.number);
    if (p.kind == ProblemKind::Outlier) {
      const OutlierProblem& c = p.outlier;
      head("outlier", c.context, c.unit);
      json.key("values");
      numbers(c.values);
      json.key("answers").beginObject();
      json.key("q1").number(c.q1).key("q3").number(c.q3).key("iqr").number(c.iqr);
      json.key("lower").number(c.lower).key("upper").number(c.upper).key("outliers");
      numbers(c.outliers);
      json.endObject();
    } else if (p.kind == ProblemKind::Frequency) {
      const FrequencyProblem& f = p.frequency;
      head("frequency", f.context, f.unit);
      json.key("values");
      numbers(f.values);
      json.key("classWidth").number(f.classWidth);
      json.key("table").beginArray();
      // The rows are written whole, blanked cells included; the list after them says which cells
      // the pupil has to fill, by row from 0 and member name.
      for (const FrequencyRow& row : f.table.rows) writeFrequencyRow(json, row);
      json.endArray();
      json.key("blanks").beginArray();
      for (const FrequencyBlank& b : f.blanks) json.beginObject().key("row").integer(b.row).key("member").string(b.member).endObject();
      json.endArray();
    } else if (p.kind == ProblemKind::Match) {
      const MatchProblem& m = p.match;
      head("match", m.context, m.unit);
      named("datasets", m.datasets);
      json.key("classWidth").number(m.classWidth);
      json.key("boxOrder").beginArray();
      for (int i : m.boxOrder) json.integer(i);
      json.endArray();
      // Indexed by data set: answer[i] is the position among the shown box plots of the one
      // belonging to data set i.
      json.key("answer").beginArray();
      for (int i : m.answer) json.integer(i);
      json.endArray();
    } else if (p.kind == ProblemKind::Compare) {
      const CompareProblem& c = p.compare;
      head("compare", c.data.context, c.data.unit);
      // Says which direction of the record counts as better, not which group won.
      json.key("better").string(c.sense == RecordSense::HigherIsBetter ? "higher" : "lower");
      named("groups", c.data.series);
      axis(c.data);
      // Tells a reader where to split the claims that follow: the first so many are the
      // conclusions about the groups, the rest the statements to judge.
      json.key("conclusions").integer(c.conclusions());
      statements("claims", c.claims);
      json.key("features").beginArray();
      for (const CompareFeature& f : c.features) {
        json.beginObject().key("text");
        text(f.text);
        json.key("supports").beginArray();
        // Indexes into those conclusions, telling which of them the feature speaks for.
        for (int i : f.supports) json.integer(i);
        json.endArray().endObject();
      }
      json.endArray();
      json.key("model");
      text(c.model);
    } else if (p.kind == ProblemKind::Compute) {
      const ComputeProblem& c = p.compute;
      head("compute", c.context, c.unit);
      json.key("values");
      numbers(c.values);
      json.key("answers").beginObject();
      // The exact answers: 3.05, not 3.0500000000000007.
      for (int f = 0; f < kAnswerFieldCount; ++f) {
        const AnswerField field = static_cast<AnswerField>(f);
        json.key(answerFieldKey(field)).number(c.answer(field).toDouble());
      }
      // Closes the answers alone; the problem's own object is closed once after all the branches.
      json.endObject();
    } else {
      const ReadingProblem& r = p.reading;
      head("read", r.context, r.unit);
      named("series", r.series);
      axis(r);
      statements("statements", r.statements);
    }
    json.endObject();
  }
  json.endArray();
  json.endObject();
  return json.finish();
}

}  // namespace hk
