/*
 * Picks number columns out of a classified Table, writes them into the record and words the notes
 * about what was read and what was not. Columns pass between the functions as zero-based indexes
 * into table.columns: seriesColumns finds the candidates, chooseColumns narrows them by header
 * name, and loadTable and tableNotes take the list that results. The order of that list decides
 * which slot of the record a column fills. The roles must be set beforehand, since they decide
 * what counts as a series.
 */
#include "import/table_import.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "data/failure.h"
#include "data/text.h"
#include "data/utf8.h"
#include "data/value.h"
#include "import/delimited_text.h"
#include "import/text_decoder.h"

namespace hk {

namespace {

// 「国語」「数学」
// The first 20 names, then how many more there are: a table of 64 columns still gives a note a
// person reads (the window's notice line, a terminal).
std::string quotedNames(const Table& table, const std::vector<int>& columns) {
  constexpr std::size_t kListed = 20;
  std::string out;
  for (std::size_t k = 0; k < columns.size() && k < kListed; ++k)
    out += "「" + quotedText(toUtf8(table.columns[static_cast<std::size_t>(columns[k])].name)) + "」";
  // 23 columns give 20 names and then "ほか 3 個".
  if (columns.size() > kListed) out += "ほか " + std::to_string(columns.size() - kListed) + " 個";
  return out;
}

}  // namespace

std::vector<int> seriesColumns(const Table& table) {
  std::vector<int> out;
  for (std::size_t i = 0; i < table.columns.size(); ++i)
    if (table.columns[i].role == ColumnRole::Series) out.push_back(static_cast<int>(i));
  return out;
}

std::vector<int> chooseColumns(const Table& table, const std::vector<std::u16string>& names) {
  const std::vector<int> series = seriesColumns(table);
  if (names.empty()) return std::vector<int>(series.begin(), series.begin() + std::min<std::ptrdiff_t>(kSeriesCount, std::ssize(series)));
  // The names are counted as given, before repeats are dropped: seven names are refused even if
  // two of them are the same.
  if (names.size() > static_cast<std::size_t>(kSeriesCount)) throw tooManyColumns(names.size());
  std::vector<int> chosen;
  for (const std::u16string& name : names) {
    // The match is exact, against the header as the table stores it. Where two series share a
    // header, the first one is taken.
    const auto it = std::find_if(series.begin(), series.end(),
                                 [&](int i) { return table.columns[static_cast<std::size_t>(i)].name == name; });
    if (it == series.end()) {
      std::vector<std::string> available;
      for (int i : series) available.push_back(toUtf8(table.columns[static_cast<std::size_t>(i)].name));
      throw noSuchColumn(toUtf8(name), available);
    }
    // A column named twice is kept once, at its first place, so it does not fill two slots.
    if (std::find(chosen.begin(), chosen.end(), *it) == chosen.end()) chosen.push_back(*it);
  }
  return chosen;
}

void loadTable(DataSet& d, const Table& table, const std::vector<int>& chosen, const std::string& name,
               std::u16string_view sheet) {
  // Checked before anything is written, so a table without a series leaves the record as it was.
  // It also means the all-times test below never runs on an empty list, for which it would be
  // true.
  if (chosen.empty())
    throw tableWithoutSeries(name, table.columns.empty() ? TableLack::NoData : TableLack::NoNumberColumn, toUtf8(sheet));
  d.Title = Value::text(table.title);
  // Times are read as seconds; when every series is one, the axis says so.
  const bool allTimes = std::all_of(chosen.begin(), chosen.end(), [&](int i) {
    // One time in the column is enough for it to count as times, since the example is set by the
    // first time met.
    return !table.columns.at(static_cast<std::size_t>(i)).timeExample.empty();
  });
  d.Unit = allTimes ? Value::text(u"秒") : Value();
  // Every slot is written, also those beyond the chosen columns, so that no name or column number
  // of an earlier load stays behind.
  for (int k = 0; k < kSeriesCount; ++k) {
    const std::size_t slot = static_cast<std::size_t>(k);
    d.SeriesName(k) = slot < chosen.size() ? Value::text(table.columns.at(static_cast<std::size_t>(chosen[slot])).name) : Value();
    // A series keeps its column in the file; a slot without a series has none.
    d.SeriesColumn[slot] = slot < chosen.size() ? table.columns.at(static_cast<std::size_t>(chosen[slot])).number : 0;
  }
  for (std::size_t k = 0; k < chosen.size() && k < static_cast<std::size_t>(kSeriesCount); ++k) {
    const TableColumn& column = table.columns.at(static_cast<std::size_t>(chosen[k]));
    const int series = static_cast<int>(k);
    const int count = static_cast<int>(std::min<std::size_t>(column.values.size(), kLastRow));
    std::vector<int>& rows = d.SeriesRows[k];
    // Runs parallel to the values: numbers from rows 2, 3 and 5 of the file go to cells 1, 2 and 3
    // of the record, and this list holds 2, 3, 5 to lead back to them.
    rows.assign(column.rows.begin(), column.rows.begin() + std::min<std::ptrdiff_t>(count, std::ssize(column.rows)));
    for (int n = 1; n <= count; ++n) {
      const Value v = Value::number(toFifteenDigits(column.values[static_cast<std::size_t>(n - 1)]));
      d.RawCell(n, series) = v;
      d.DataValue(n, series) = v;
    }
    // As after a sheet: the empty cell that ended the series is stored too.
    if (count < kLastRow) d.RawCell(count + 1, series) = Value();
    // The count fits 16 bits: a column keeps at most kMaxSeriesValues (500) values.
    d.DataCount(series) = Value::integer(static_cast<std::int16_t>(count));
  }
}

std::string encodingNote(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::ShiftJis: return "文字コードは Shift_JIS として読みました。";
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: return "文字コードは Unicode（UTF-16）として読みました。";
    // A text of ASCII alone stays undecided, and reads the same as UTF-8, so neither needs a note.
    case TextEncoding::Undecided:
    case TextEncoding::Utf8: break;
  }
  return {};
}

std::string unusedColumnsNote(std::u16string_view sheet, const std::vector<std::u16string>& columns) {
  std::string names;
  for (const std::u16string& c : columns) names += "「" + quotedText(toUtf8(c)) + "」";
  const std::string what = sheet.empty() ? std::string("ファイル") : "シート「" + quotedText(toUtf8(sheet)) + "」";
  return what + "は付属のブックの形（B1〜G1 が系列の名前）で読んだので、選んだ列" + names + "は使っていません。";
}

std::vector<std::string> tableNotes(const Table& table, const std::vector<int>& chosen) {
  std::vector<std::string> notes;
  if (const std::string note = encodingNote(table.encoding); !note.empty()) notes.push_back(note);
  if (table.openQuoteLine > 0)
    notes.push_back(std::to_string(table.openQuoteLine) + " 行目の引用符 \" が閉じていないので、そこからファイルの終わり（" +
                    std::to_string(table.textLines) + " 行目）までを一つのセルとして読みました。" +
                    std::to_string(table.openQuoteLine + 1) + " 行目から後は表の行として読んでいません。");
  for (int i : chosen) {
    const TableColumn& c = table.columns.at(static_cast<std::size_t>(i));
    const std::string name = "「" + quotedText(toUtf8(c.name)) + "」";
    if (!c.timeExample.empty())
      notes.push_back(name + "は時間なので、秒に直して読みました（" + quotedText(toUtf8(c.timeExample)) + " → " +
                      toUtf8(numberText(c.timeSeconds)) + " 秒）。");
    // Blanks count only when a non-blank cell follows: 10, blank, 欠, 20, blank gives 2, as the
    // last blank is still pending when the column ends.
    if (c.skipped > 0)
      notes.push_back(name + "では、空欄や数でないセルを " + std::to_string(c.skipped) + " 個飛ばしました。");
    if (c.restLeftOut)
      notes.push_back(name + "は初めの " + std::to_string(kMaxSeriesValues) + " 個を読みました。それより後の値は使っていません。");
  }
  std::vector<int> unchosen, passedOver;
  for (int i : seriesColumns(table))
    if (std::find(chosen.begin(), chosen.end(), i) == chosen.end()) unchosen.push_back(i);
  // Held back so that these sentences come after the one that lists the columns passed over.
  std::vector<std::string> mostlyText;
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    // A series and an empty column match neither branch below: the first is dealt with above, the
    // second gets no note.
    const TableColumn& c = table.columns[i];
    // A column of numbers with many 「欠」 or 「－」 among them is passed over too, but says so with
    // its counts: the user may well have meant it as a series.
    if (c.role == ColumnRole::Text && c.numbers > 0)
      mostlyText.push_back("「" + quotedText(toUtf8(c.name)) + "」は数でないセルが " + std::to_string(c.others) +
                           " 個、数が " + std::to_string(c.numbers) +
                           " 個で、数でないセルのほうが多いので、系列にしていません。");
    else if (c.role == ColumnRole::PupilNumber || c.role == ColumnRole::Text)
      passedOver.push_back(static_cast<int>(i));
  }
  if (!unchosen.empty()) {
    // With all six slots taken the limit is given as the reason; with fewer, that the columns were
    // not chosen. Eight series with six chosen name the other two after the sentence on the limit.
    const bool full = chosen.size() == static_cast<std::size_t>(kSeriesCount);
    notes.push_back((full ? "系列は 6 つまでです。" : "") + quotedNames(table, unchosen) +
                    (full ? "は使っていません。" : "は選んでいないので、使っていません。"));
  }
  if (!passedOver.empty())
    notes.push_back(quotedNames(table, passedOver) + "は番号や文字の列なので、系列にしていません。");
  notes.insert(notes.end(), mostlyText.begin(), mostlyText.end());
  if (table.rowsLeftOut)
    notes.push_back("データが大きいので、初めの " + std::to_string(table.rowsRead) + " 行だけを読みました。");
  if (table.columnsLeftOut)
    notes.push_back(std::to_string(table.columnLimit) + " 列目より右の列は読んでいません。");
  return notes;
}

}  // namespace hk
