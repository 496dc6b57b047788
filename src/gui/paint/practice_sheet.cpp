/*
 * Lays out practice problems and their answer key as a flow of blocks down paged paper. Each block
 * is a function that takes a painter or null and returns its height, so the same code measures and
 * paints. The page keeper runs it once without a painter to decide on a page break, then again at
 * the final position. Problem kinds beyond computing and reading get their bodies and key lines
 * from the companion code, which is handed this code's fonts and text function. The PDF route
 * paints into a memory buffer before anything is written to a path.
 */
#include "gui/paint/practice_sheet.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QBuffer>
#include <functional>

#include "data/notation.h"
#include "gui/paint/fonts.h"
#include "gui/paint/practice_sheet_kinds.h"
#include "cli/output_files.h"
#include "data/failure.h"
#include "gui/paint/surface_export.h"

namespace hk {

namespace {

// Logical pixels, 96 to the inch, as the surfaces are painted.
constexpr double kResolution = 96;
constexpr double kMarginMm = 15;
constexpr double kBodyPx = 13;
constexpr double kHeadingPx = 16;
constexpr double kTitlePx = 20;
constexpr double kGap = 14;

QString q(std::u16string_view s) { return QString::fromStdU16String(std::u16string(s)); }

QFont font(double pixels, bool bold = false) {
  QFont f = layoutFont(pixels * 0.75);  // 96 pixels and 72 points to the inch
  // Pins the whole pixel size, whatever rounding the way through points brings: 13 pixels go in as
  // 9.75 points and are set as 13 again.
  f.setPixelSize(static_cast<int>(pixels));
  f.setBold(bold);
  return f;
}

// Lays blocks out down the pages: a block that does not fit on what is left of the page starts
// the next one. Every block is measured first by running its painting with no painter.
class Pages {
public:
  Pages(QPagedPaintDevice& device, QPainter& painter) : device_(device), painter_(painter) {
    // The paintable area without the margins, in the layout's pixels. A4 portrait less 15 mm a
    // side is 180 by 267 mm, about 680 by 1009 pixels.
    const QRect r = device.pageLayout().paintRectPixels(static_cast<int>(kResolution));
    width_ = r.width();
    height_ = r.height();
  }

  double width() const { return width_; }

  using Block = std::function<double(QPainter*, double top)>;  // returns its height

  void add(const Block& block) {
    // The measuring run and the painting run must return the same height, so a block may use the
    // painter only for drawing and must not let it change its advance. The height measured here is
    // the one that moves the position on.
    const double h = block(nullptr, 0);
    // A block that already stands at the top of a page stays there, whatever its height: a new
    // page would give it no more room and leave a blank one behind.
    if (y_ > 0 && y_ + h > height_) newPage();
    block(&painter_, y_);
    y_ += h + kGap;
  }

  void newPage() {
    device_.newPage();
    y_ = 0;
  }

private:
  QPagedPaintDevice& device_;
  QPainter& painter_;
  double width_ = 0, height_ = 0, y_ = 0;
};

// Wrapped text at the top of a width; returns its height. Measures only without a painter.
double text(QPainter* p, const QFont& f, double x, double top, double width, const QString& s) {
  const QFontMetricsF metrics(f);
  // The height of 1e6 is no real limit, so only the width forces line breaks and the result is the
  // height the wrapped text takes. The metrics come from the font and not from the painter, which
  // lets the measuring run work without one.
  const QRectF bound = metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, s);
  if (p) {
    p->setFont(f);
    p->drawText(QRectF(x, top, width, bound.height() + 2), Qt::TextWordWrap, s);
  }
  return bound.height();
}

double computeBody(QPainter* p, const ComputeProblem& c, double top, double width) {
  double y = top;
  y += text(p, font(kBodyPx + 1), 16, y, width - 16, q(problemValuesText(c, u",  "))) + 10;
  // Six answer boxes in three rows of two.
  const double cell = (width - 16) / 2;
  const double boxHeight = 26;
  for (int i = 0; i < kAnswerFieldCount; ++i) {
    const double x = 16 + (i % 2) * cell;
    // Integer division gives the row and the remainder the column: field 3 goes to the right-hand
    // box of the second row.
    const double rowTop = y + (i / 2) * (boxHeight + 8);
    if (p) {
      p->setFont(font(kBodyPx));
      p->drawText(QRectF(x, rowTop, cell * 0.5, boxHeight), Qt::AlignVCenter,
                  q(answerFieldName(static_cast<AnswerField>(i))));
      p->drawRect(QRectF(x + cell * 0.5, rowTop, cell * 0.4, boxHeight));
    }
  }
  // Three boxes and the two gaps of 8 between them: 3 * 26 + 16 = 94.
  y += 3 * boxHeight + 16;
  return y - top;
}

double readingBody(QPainter* p, const ReadingProblem& r, double top, double width) {
  double y = top;
  // The figure's height comes back the same with or without a painter, so the statements below it
  // land where they were measured.
  y += plotFigure(p, r, y);
  const QString choices = QStringLiteral("（ 正しい ・ 正しくない ・ この図からはわからない ）");
  for (std::size_t i = 0; i < r.statements.size(); ++i) {
    // The statement is appended after arg has run, so a percent sign in its text cannot be taken
    // for a placeholder.
    const QString line = QStringLiteral("(%1) ").arg(i + 1) + q(r.statements[i].text);
    y += text(p, font(kBodyPx), 16, y, width - 16, line) + 2;
    y += text(p, font(kBodyPx), 40, y, width - 40, choices) + 6;
  }
  return y - top;
}

double problemBlock(QPainter* p, const Problem& problem, int index, double top, double width) {
  double y = top;
  const QString heading = QStringLiteral("問%1　（問題番号 %2）").arg(index + 1).arg(problem.number);
  y += text(p, font(kHeadingPx, true), 0, y, width, heading) + 4;
  y += text(p, font(kBodyPx), 16, y, width - 16, q(problemQuestion(problem))) + 6;
  const SheetFonts fonts{font(kBodyPx), font(kBodyPx, true)};
  // The branches for the other four kinds are given the fonts and the text function, so their
  // wrapping and measuring follow the same rules as here.
  switch (problem.kind) {
    case ProblemKind::Compute: y += computeBody(p, problem.compute, y, width); break;
    case ProblemKind::Read: y += readingBody(p, problem.reading, y, width); break;
    case ProblemKind::Outlier: y += outlierBody(p, problem.outlier, y, width, fonts, text); break;
    case ProblemKind::Frequency: y += frequencyBody(p, problem.frequency, y, width, fonts, text); break;
    case ProblemKind::Match: y += matchBody(p, problem.match, y, width, fonts, text); break;
    case ProblemKind::Compare: y += compareBody(p, problem.compare, y, width, fonts, text); break;
  }
  return y - top;
}

double keyBlock(QPainter* p, const Problem& problem, int index, double top, double width) {
  double y = top;
  const QString heading = QStringLiteral("問%1　（問題番号 %2）").arg(index + 1).arg(problem.number);
  y += text(p, font(kBodyPx + 1, true), 0, y, width, heading) + 2;
  // The kinds with key lines of their own are finished here; below this only Compute and Read
  // remain.
  if (problem.kind != ProblemKind::Compute && problem.kind != ProblemKind::Read) {
    for (const QString& line : kindKeyLines(problem)) y += text(p, font(kBodyPx), 16, y, width - 16, line) + 1;
    return y - top;
  }
  if (problem.kind == ProblemKind::Compute) {
    // Three answers a line, so a line never breaks inside one.
    for (int row = 0; row < 2; ++row) {
      QStringList parts;
      // Row 0 takes answer fields 0 to 2, row 1 fields 3 to 5.
      for (int i = row * 3; i < row * 3 + 3; ++i) {
        const AnswerField f = static_cast<AnswerField>(i);
        parts << q(answerFieldName(f)) + QStringLiteral(" ") + q(sentenceNumber(problem.compute.answer(f)));
      }
      y += text(p, font(kBodyPx), 16, y, width - 16, parts.join(QStringLiteral("　　"))) + 1;
    }
    return y - top;
  }
  const std::vector<Statement>& statements = problem.reading.statements;
  for (std::size_t i = 0; i < statements.size(); ++i) {
    const QString line = QStringLiteral("(%1) ").arg(i + 1) + q(truthChoice(statements[i].truth)) +
                         QStringLiteral("　") + q(statements[i].reason);
    y += text(p, font(kBodyPx), 16, y, width - 16, line) + 2;
  }
  return y - top;
}

}  // namespace

bool paintPracticeSheet(const std::vector<Problem>& problems, PracticeLevel level, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // Laid out in pixels of 96 to the inch, whatever the device's resolution.
  painter.scale(device.logicalDpiX() / kResolution, device.logicalDpiY() / kResolution);
  // Lines a pixel wide at 96 to the inch (0.26 mm) on any device. Without antialiasing the PDF
  // engine takes a pen of one pixel for a hairline, one of the printer's dots, too faint to read.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  Pages pages(device, painter);
  const double width = pages.width();
  // The first and last problem give the range, as in 問題番号 12〜17. With no problems it stays empty,
  // because front and back need an element.
  const QString range = problems.empty() ? QString()
                                         : QStringLiteral("問題番号 %1〜%2").arg(problems.front().number)
                                               .arg(problems.back().number);
  const QString levelText = q(levelName(level));

  pages.add([&](QPainter* p, double top) {
    double y = top;
    y += text(p, font(kTitlePx, true), 0, y, width, QStringLiteral("箱ひげ図の練習問題（") + levelText + QStringLiteral("）"));
    y += 6;
    y += text(p, font(kBodyPx), 0, y, width,
              range + QStringLiteral("　　　　名前（　　　　　　　　　　　　　　　　）"));
    return y - top;
  });
  // The lambda refers to i and the problems by reference. That holds because add runs the block
  // before it returns and does not store it.
  for (std::size_t i = 0; i < problems.size(); ++i)
    pages.add([&](QPainter* p, double top) { return problemBlock(p, problems[i], static_cast<int>(i), top, width); });

  // Unconditional, so that the key never shares a page with the problems, even when the last of
  // them leaves room.
  pages.newPage();
  pages.add([&](QPainter* p, double top) {
    return text(p, font(kTitlePx, true), 0, top, width,
                QStringLiteral("解答（") + levelText + QStringLiteral("　") + range + QStringLiteral("）"));
  });
  for (std::size_t i = 0; i < problems.size(); ++i)
    pages.add([&](QPainter* p, double top) { return keyBlock(p, problems[i], static_cast<int>(i), top, width); });
  return painter.end();
}

void setSheetLayout(QPagedPaintDevice& device) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
}

QByteArray practiceSheetPdf(const std::vector<Problem>& problems, PracticeLevel level) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  // With the PDF at 96 dots to the inch the painter's scale comes out as 1.
  pdf.setResolution(static_cast<int>(kResolution));
  pdf.setCreator(QStringLiteral("hakohige"));
  pdf.setTitle(QStringLiteral("箱ひげ図の練習問題"));
  setSheetLayout(pdf);
  // In memory only an exhausted memory can stop the painter.
  if (!paintPracticeSheet(problems, level, pdf)) throw Failure(FailureReason::OutOfMemory);
  // The PDF is complete at this point because paintPracticeSheet has ended its painter.
  return buffer.data();
}

void writePracticeSheet(const std::vector<Problem>& problems, PracticeLevel level, const QString& path) {
  writeOutputs({OutputFile{localPath(path), byteString(practiceSheetPdf(problems, level))}}, {});
}

}  // namespace hk
