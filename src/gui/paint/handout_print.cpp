/*
 * Paints a laid-out handout page by page on any paged device and wraps that for a PDF in memory, a
 * PDF file and a printer. The painter is scaled so that one unit is a twip, and each placed
 * surface then gets a nested scale of its own, so layout numbers are used as they stand. The PDF
 * bytes are complete only after the painter has ended.
 */
#include "gui/paint/handout_print.h"

#include <algorithm>

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QBuffer>

#include "cli/output_files.h"
#include "data/failure.h"
#include "gui/paint/surface_export.h"
#include "gui/paint/surface_painter.h"
#include "views/twips.h"

namespace hk {

namespace {

constexpr double kTwipsPerInch = 1440;
// Twips to the inch, so that the painter's units are the layout's.
constexpr int kPdfResolution = 1440;

void paintPlaced(QPainter& painter, const PlacedSurface& p) {
  painter.save();
  painter.translate(p.left, p.top);
  // From here a unit is one logical pixel of the surface, as the surface painter expects.
  painter.scale(p.scale * kTwipsPerPixel, p.scale * kTwipsPerPixel);
  // A bordered picture is painted whole with its frame; otherwise only a horizontal band of the
  // surface is shown.
  if (p.frame == PictureFrame::Bordered) {
    paintPicture(painter, p.surface);
    // The frame once more as a pen's line, which a print preview scaled below a pixel keeps, as
    // it keeps the rules; a filled pixel-wide strip it may drop.
    const QSizeF outer = picturePixelSize(p.surface);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, outer.width() - 1, outer.height() - 1));
  } else {
    const double top = pixelsFromTwips(p.bandTop);
    // Moving up by the band's top puts the band's first line on the placed position. The clip is
    // set afterwards, so it is in the surface's own pixels: a band from twip 3000 is cut from
    // pixel 200 down.
    painter.translate(0, -top);
    painter.setClipRect(QRectF(0, top, pixelsFromTwips(p.surface.ScaleWidth()), pixelsFromTwips(p.bandHeight)));
    paintSurface(painter, p.surface, pictureColours(p.surface));
  }
  painter.restore();
}

}  // namespace

void setHandoutPage(QPagedPaintDevice& device) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0),
                                   QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0)));
}

void paintHandout(QPainter& painter, QPagedPaintDevice& device, double dpi, const Handout& handout, int first,
                  int last, float unprintable) {
  const float fit = scaleForUnprintableEdge(unprintable);
  // Turns the range counted from 1 into a half-open one from 0: pages 2 to 3 run i = 1 and 2. A
  // last page beyond the end is cut to the page count, and a first page beyond it paints nothing.
  const std::size_t from = first > 0 ? static_cast<std::size_t>(first - 1) : 0;
  const std::size_t to = last > 0 ? std::min(handout.pages.size(), static_cast<std::size_t>(last)) : handout.pages.size();
  for (std::size_t i = from; i < to; ++i) {
    // The device already stands on a fresh page when painting begins, so a call for the first page
    // would put out a blank sheet.
    if (i > from) device.newPage();
    painter.save();
    painter.scale(dpi / kTwipsPerInch, dpi / kTwipsPerInch);
    painter.fillRect(QRectF(0, 0, handout.width, handout.height), Qt::white);
    // Shrinks about the page's centre: the origin goes to the middle, the scale is applied, and
    // the origin goes back. The white ground is filled before this and so keeps the full page
    // size.
    painter.translate(handout.width / 2, handout.height / 2);
    painter.scale(fit, fit);
    painter.translate(-handout.width / 2, -handout.height / 2);
    for (const PlacedSurface& p : handout.pages[i].items) paintPlaced(painter, p);
    painter.restore();
  }
}

QByteArray handoutPdf(const Handout& handout) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setResolution(kPdfResolution);
  pdf.setCreator(QStringLiteral("hakohige"));
  pdf.setTitle(QStringLiteral("四分位数と箱ひげ図"));
  setHandoutPage(pdf);
  QPainter painter;
  // In memory only an exhausted memory can stop the painter.
  if (!painter.begin(&pdf)) throw Failure(FailureReason::OutOfMemory);
  paintHandout(painter, pdf, kPdfResolution, handout);
  // Ending the painter writes the closing part of the PDF, so the buffer must not be read before
  // it.
  if (!painter.end()) throw Failure(FailureReason::OutOfMemory);
  return buffer.data();
}

void writeHandoutPdf(const Handout& handout, const QString& path) {
  writeOutputs({OutputFile{localPath(path), byteString(handoutPdf(handout))}}, {});
}

bool printHandout(const Handout& handout, QPrinter& printer) {
  printer.setFullPage(true);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(QPageLayout::Point);
  const QMarginsF reach = layout.minimumMargins();
  // The page has one scale for all sides, so the widest of the four margins decides. A margin of
  // 12 points is passed on as 240 twips.
  const double widest = std::max({reach.left(), reach.top(), reach.right(), reach.bottom()});
  paintHandout(painter, printer, printer.resolution(), handout, printer.fromPage(), printer.toPage(),
               static_cast<float>(widest * kTwipsPerPoint));
  return painter.end();
}

}  // namespace hk
