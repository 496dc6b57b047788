/*
 * Draws a handout's pages with one painter, into a PDF file or on a printer. paintHandout scales
 * each page from device dots to twips, and paintPlaced narrows that to each item's place and
 * scale, so both outputs share one layout. writeHandoutPdf sets the page before its painter
 * begins, while printHandout takes the printer's page size as it finds it.
 */
#include "app/handout_print.h"

#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include "app/surface_export.h"
#include "app/surface_painter.h"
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
  if (p.frame == PictureFrame::Bordered) {
    paintPicture(painter, p.surface);
  } else {
    const double top = pixelsFromTwips(p.bandTop);
    // Brings the band's first row to the item's top: with bandTop 3000 twips, pixel row 200 lands
    // there. The clip is set after this move, so it is in the surface's own coordinates.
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

void paintHandout(QPainter& painter, QPagedPaintDevice& device, double dpi, const Handout& handout) {
  for (std::size_t i = 0; i < handout.pages.size(); ++i) {
    // The device already stands on its first page once the painter has begun, so a break before
    // page 0 would leave a blank sheet.
    if (i > 0) device.newPage();
    painter.save();
    // At 600 dpi the factor is 600 / 1440, so 1440 twips cover 600 dots; for the PDF it is 1.
    painter.scale(dpi / kTwipsPerInch, dpi / kTwipsPerInch);
    painter.fillRect(QRectF(0, 0, handout.width, handout.height), Qt::white);
    for (const PlacedSurface& p : handout.pages[i].items) paintPlaced(painter, p);
    painter.restore();
  }
}

void writeHandoutPdf(const Handout& handout, const QString& path) {
  if (QFileInfo(path).isDir()) cannotWrite(path, QStringLiteral("フォルダーです"));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) cannotWrite(path, file.errorString());
  QPdfWriter pdf(&file);
  pdf.setResolution(kPdfResolution);
  pdf.setCreator(QStringLiteral("hakohige"));
  pdf.setTitle(QStringLiteral("四分位数と箱ひげ図"));
  setHandoutPage(pdf);
  QPainter painter;
  if (!painter.begin(&pdf)) {
    file.cancelWriting();
    cannotWrite(path, file.errorString());
  }
  paintHandout(painter, pdf, kPdfResolution, handout);
  // Ending the painter writes the rest of the PDF, so it must come before the commit.
  if (!painter.end()) {
    file.cancelWriting();
    cannotWrite(path, file.errorString());
  }
  if (!file.commit()) cannotWrite(path, file.errorString());
}

bool printHandout(const Handout& handout, QPrinter& printer) {
  // Puts the origin at the paper's corner instead of the printable area's, which the layout counts
  // from.
  printer.setFullPage(true);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  paintHandout(painter, printer, printer.resolution(), handout);
  return painter.end();
}

}  // namespace hk
