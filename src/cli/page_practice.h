#pragma once
// The practice of the browser's page, as the desktop's 練習 window gives it: one problem at a time
// by its number, level and kinds (compute, read, outlier and frequency, the level's own mix of
// compute and read by default, so the page and the window show the same problem for the same choices), its
// box plots for a read problem, and the marks of 答え合わせ with the steps or reasons that follow
// them. `kinds` is a list of the kinds' keys ("compute,outlier"); empty for the level's mix. Each answer is a PageAnswer as
// PageLesson gives them: code 0 and JSON in out, or 2 and the reason for a number or level that
// is not one. Pure: every call makes the problem afresh from its number and level.

#include <string>

#include "cli/page_lesson.h"

namespace hk {

// out: {"number", "level", "kind" ("compute", "read", "outlier" or "frequency"), "question", and
// for compute and outlier "values" (as the pupil reads them), "unit", "fields" [{"key", "name"}];
// for frequency "values", "unit", "headers", "rows" (each class's cells as shown, a blank one
// empty) and "blanks" [{"row", "column", "name"}] in the order of their answers; for read
// "statements" [text] and "choices" (正しい, 正しくない, この図からはわからない)}.
PageAnswer practiceProblem(const std::string& number, const std::string& level, const std::string& kinds = {});

// The box plots of a read problem as Surface JSON, with "usedWidth", the part up to the last
// series' rule that the page shows; empty for a compute problem.
PageAnswer practiceFigure(const std::string& number, const std::string& level, const std::string& kinds = {});

// 答え合わせ. `answers`: one line per field of a compute or outlier problem or per blank of a
// frequency problem (the text typed; the 外れ値 a list, 「なし」 for none) or per statement of a read problem (the index of the choice,
// empty for none). out: {"allRight", "marks" (○, ×, 数で答えましょう or 選びましょう per line), and
// for compute, outlier and frequency "feedback" (全部正解です。, or the explanation's opening and
// the step of each wrong field), for read "reasons" (答え: … per statement)}.
PageAnswer practiceCheck(const std::string& number, const std::string& level, const std::string& answers,
                         const std::string& kinds = {});

}  // namespace hk
