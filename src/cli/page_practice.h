#pragma once
// The practice of the browser's page, as the desktop's 練習 window gives it: one problem at a time
// by its number, level and kinds (compute, read, match, outlier, frequency and compare, the level's own mix of
// compute and read by default, so the page and the window show the same problem for the same choices), its
// box plots for a read or a compare problem, the histograms and box plots of a match problem, and the marks of 答え合わせ with the steps or reasons that follow
// them. `kinds` is a list of the kinds' keys ("compute,outlier"); empty for the level's mix. Each answer is a PageAnswer as
// PageLesson gives them: code 0 and JSON in out, or 2 and the reason for a number or level that
// is not one. Pure: every call makes the problem afresh from its number and level.

#include <string>

#include "cli/page_lesson.h"

namespace hk {

// out: {"number", "level", "kind" ("compute", "read", "match", "outlier", "frequency" or "compare"), "question", and
// for match "names" (the histograms', ア, イ, …) and "boxes" (the box plots', ①, ②, …);
// for compute and outlier "values" (as the pupil reads them), "unit", "fields" [{"key", "name"}];
// for frequency "values", "unit", "headers", "rows" (each class's cells as shown, a blank one
// empty) and "blanks" [{"row", "column", "name"}] in the order of their answers; for read
// "statements" [text] and "choices" (正しい, 正しくない, この図からはわからない); for compare "headers" (the
// five numbers' names), "groups" [{"name", "five" [text]}], "parts" (the prompts of (1) and (2)),
// "features" [text], and the statements of (2) with "choices" (正しい, 正しくない, 読み取れない)}.
PageAnswer practiceProblem(const std::string& number, const std::string& level, const std::string& kinds = {});

// The box plots of a read or a compare problem as Surface JSON, with "usedWidth", the part up to
// the last series' rule that the page shows; for a match problem {"histograms" [Surface JSON, one a
// data set], "boxes" (Surface JSON)}, all on one axis; empty for the other kinds.
PageAnswer practiceFigure(const std::string& number, const std::string& level, const std::string& kinds = {});

// 答え合わせ. `answers`: one line per field of a compute or outlier problem or per blank of a
// frequency problem (the text typed; the 外れ値 a list, 「なし」 for none) or per statement of a read problem (the index of the choice,
// empty for none) or per histogram of a match problem (the position of its box plot, empty for none); for compare the index of the group chosen, the indexes of the features ticked
// ("0,1"), then the statements' choices. out: {"allRight", "marks" (○, ×, 数で答えましょう or
// 選んでください per line; for compare the group's, the features' as one, then the statements'), and
// for match "feedback" (全部正解です。, or a line per wrong histogram saying which number decides it),
// for compute, outlier and frequency "feedback" (全部正解です。, or the explanation's opening and
// the step of each wrong field), for read and compare "reasons" (答え: … per statement), for
// compare "feedback" (理由になる特徴: … and 解答例: …, the model answer)}.
PageAnswer practiceCheck(const std::string& number, const std::string& level, const std::string& answers,
                         const std::string& kinds = {});

}  // namespace hk
