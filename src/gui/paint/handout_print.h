#pragma once
// Painting the handout (views/handout_layout.h) on paper: a PDF written from the command line
// or the print dialog, and a printer or its preview. Every surface goes through the window's
// surface painter, black on white whatever the desktop's colours; the pages are A4 landscape,
// painted from the paper's corner (no margins of the device's own: the layout keeps its own).
// The PDF is vector with its fonts embedded, made in memory and written through the program's
// output writer (cli/output_files.h); failures are hk::Failure naming the file.

#include <QByteArray>
#include <QString>

#include "views/handout_layout.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace hk {

// Sets the device to an A4 landscape page without margins.
void setHandoutPage(QPagedPaintDevice& device);

// Paints the pages first..last (counting from 1; 0 for either end: from the first, to the last)
// on a painter begun on `device` at `dpi` device units to the inch, starting a new page of the
// device between them.
// `unprintable`: the widest edge of the paper the device cannot reach, in twips; a page whose
// margin is narrower is painted a little smaller about its centre.
void paintHandout(QPainter& painter, QPagedPaintDevice& device, double dpi, const Handout& handout,
                  int first = 0, int last = 0, float unprintable = 0);

// The handout as the bytes of a PDF.
QByteArray handoutPdf(const Handout& handout);

void writeHandoutPdf(const Handout& handout, const QString& path);

// Prints on a printer (or a preview's) whose page setHandoutPage has set, the pages of the range
// its print dialog chose, clear of the edge it cannot reach; false when the printer could not be
// started (nothing is printed then).
bool printHandout(const Handout& handout, QPrinter& printer);

}  // namespace hk
