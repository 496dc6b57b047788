#pragma once
// ReadingNote: a value cell whose whole text is not a number, and what the numeric reading made
// of it ("欠席" reads as 0, "12cm" as 12, "1,200" as 1). ① reads such cells by the rule all the
// same; the notes let every front end tell the user which cells were read that way, so that no
// value changes without a word. Plain values; the texts are UTF-16 as the record holds them.

#include <string>
#include <vector>

namespace hk {

struct ReadingNote {
  int row = 0;           // 2..501
  int column = 0;        // 2..7, B..G
  std::u16string text;   // the cell's text form, as the sheet holds it
  double reading = 0;    // what the value became

  bool operator==(const ReadingNote&) const = default;
};

using ReadingNotes = std::vector<ReadingNote>;

// "C5「欠席」→ 0"; the text cut to a sensible length for a message.
std::u16string readingNoteText(const ReadingNote& note);

// A message lists this many notes at most, then says how many more there are: a sheet of text
// in every cell would otherwise make a line thousands of notes long.
inline constexpr std::size_t kListedNotes = 30;

// "ほか 12 個のセル": the notes beyond the listed ones.
std::u16string moreNotesText(std::size_t more);

// "数として読めないセルがあります: C5「欠席」→ 0, D7「12cm」→ 12", in sheet order, the first
// kListedNotes and then how many more; empty for no notes.
std::u16string readingNotesLine(const ReadingNotes& notes);

}  // namespace hk
