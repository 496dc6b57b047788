#include "import/reading_note.h"

#include <string>

#include "data/text.h"
#include "data/utf8.h"
#include "data/value.h"
#include "import/cell_grid.h"

namespace hk {

std::u16string readingNoteText(const ReadingNote& note) {
  const std::u16string letter(1, static_cast<char16_t>(u'A' + note.column - 1));
  if (note.kind == NoteKind::GapEnds)
    return u"列 " + letter + u" は " + fromUtf8(std::to_string(note.row)) + u" 行目の空白で終わります。その下の " +
           fromUtf8(std::to_string(note.below)) + u" 個の値は読みません。";
  if (note.kind == NoteKind::NoValues) {
    return u"列 " + letter + u"「" + fromUtf8(quotedText(toUtf8(note.text))) + u"」には値がありません（" +
           fromUtf8(std::to_string(note.row)) + u" 行目が空白です）。";
  }
  const std::u16string cell = fromUtf8(cellName(note.row, note.column));
  const std::u16string text = fromUtf8(quotedText(toUtf8(note.text)));
  return cell + u"「" + text + u"」→ " + numberText(note.reading);
}

std::u16string moreNotesText(std::size_t more) { return u"ほか " + fromUtf8(std::to_string(more)) + u" 個のセル"; }

std::u16string readingNotesLine(const ReadingNotes& notes) {
  std::u16string line, empty;
  std::size_t cells = 0;
  for (const ReadingNote& note : notes) {
    if (isSeriesNote(note.kind)) {
      empty += (empty.empty() ? u"" : u" ") + readingNoteText(note);
      continue;
    }
    if (cells < kListedNotes) line += (cells == 0 ? u"数として読めないセルがあります: " : u", ") + readingNoteText(note);
    ++cells;
  }
  if (cells > kListedNotes) line += u", " + moreNotesText(cells - kListedNotes);
  if (!line.empty() && !empty.empty()) line += u" ";
  return line + empty;
}

}  // namespace hk
