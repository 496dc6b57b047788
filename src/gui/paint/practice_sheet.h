#pragma once
// The printed problem sheet: practice problems on A4 pages, numbered 問1, 問2, ... with each
// problem's number beside it, a line for the pupil's name, then the answer key on pages of its
// own (the six answers of a compute problem; each statement's truth with its one-line reason).
// A vector PDF through Qt, its fonts embedded; the reading problems' plots are painted by the
// window's surface painter. Made in memory and written through the program's output writer
// (cli/output_files.h); failures are hk::Failure naming the file.

#include <QByteArray>
#include <QString>
#include <QPagedPaintDevice>
#include <vector>

#include "practice/practice_problem.h"

namespace hk {

// A4 portrait with margins of 15 mm, as every sheet is laid out.
void setSheetLayout(QPagedPaintDevice& device);

// Paints the sheet on a paged device (a printer, a PDF writer) at its page layout; false when
// the device cannot be painted on or finished.
bool paintPracticeSheet(const std::vector<Problem>& problems, PracticeLevel level, QPagedPaintDevice& device);

// The sheet as the bytes of a PDF.
QByteArray practiceSheetPdf(const std::vector<Problem>& problems, PracticeLevel level);

void writePracticeSheet(const std::vector<Problem>& problems, PracticeLevel level, const QString& path);

}  // namespace hk
