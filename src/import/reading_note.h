#pragma once
// ReadingNote: a value cell whose whole text is not a number, and what the numeric reading made
// of it ("欠席" reads as 0, "12cm" as 12, "1,200" as 1). ① reads such cells by the rule all the
// same; the notes let every front end tell the user which cells were read that way, so that no
// value changes without a word. A named series with no value at all (its row 2 is empty, so the
// data starting lower down are never read) gets a note too: the table would otherwise show it blank
// without saying why; so does a series ended by a blank cell with values further down, which are
// not read. Plain values; the texts are UTF-16 as the record holds them.

#include <string>
#include <vector>

namespace hk {

enum class NoteKind {
  NotNumber,  // a value cell read by the rule although its text is no number
  NoValues,   // a named series whose first value cell (row 2) is empty
  GapEnds,    // a named series ended by a blank cell while values stand below it
};

// Whether the note is a sentence of its own (a series' values), not a cell read by the rule.
inline bool isSeriesNote(NoteKind kind) { return kind != NoteKind::NotNumber; }

struct ReadingNote {
  int row = 0;           // 2..501: the cell, or the blank that ended the series
  int column = 0;        // 2..7, B..G
  std::u16string text;   // the cell's text form, as the sheet holds it; for a series note its name
  double reading = 0;    // what the value became
  NoteKind kind = NoteKind::NotNumber;
  int below = 0;         // GapEnds: the values below the blank, not read

  bool operator==(const ReadingNote&) const = default;
};

using ReadingNotes = std::vector<ReadingNote>;

// "C5「欠席」→ 0"; the text cut to a sensible length for a message. For a series with no values
// a whole sentence: "列 B「１組」には値がありません（2 行目が空白です）。", for one ended by a
// blank "列 C は 13 行目の空白で終わります。その下の 22 個の値は読みません。"
std::u16string readingNoteText(const ReadingNote& note);

// A message lists this many notes at most, then says how many more there are: a sheet of text
// in every cell would otherwise make a line thousands of notes long.
inline constexpr std::size_t kListedNotes = 30;

// "ほか 12 個のセル": the notes beyond the listed ones.
std::u16string moreNotesText(std::size_t more);

// "数として読めないセルがあります: C5「欠席」→ 0, D7「12cm」→ 12", in sheet order, the first
// kListedNotes and then how many more; then the sentences on series, after a space; empty for
// no notes.
std::u16string readingNotesLine(const ReadingNotes& notes);

}  // namespace hk
