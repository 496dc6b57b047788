#include "import/reading_note.h"

#include <string>

#include "data/text.h"
#include "data/utf8.h"
#include "data/value.h"
#include "import/cell_grid.h"

namespace hk {

std::u16string readingNoteText(const ReadingNote& note) {
  const std::u16string cell = fromUtf8(cellName(note.row, note.column));
  const std::u16string text = fromUtf8(quotedText(toUtf8(note.text)));
  return cell + u"「" + text + u"」→ " + numberText(note.reading);
}

std::u16string moreNotesText(std::size_t more) { return u"ほか " + fromUtf8(std::to_string(more)) + u" 個のセル"; }

std::u16string readingNotesLine(const ReadingNotes& notes) {
  if (notes.empty()) return {};
  std::u16string line = u"数として読めないセルがあります: ";
  for (std::size_t i = 0; i < notes.size() && i < kListedNotes; ++i) {
    if (i > 0) line += u", ";
    line += readingNoteText(notes[i]);
  }
  if (notes.size() > kListedNotes) line += u", " + moreNotesText(notes.size() - kListedNotes);
  return line;
}

}  // namespace hk
