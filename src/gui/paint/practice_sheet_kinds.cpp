/*
 * Draws the sheet bodies for the outlier, frequency, comparison and matching problems, and writes
 * their answer lines. Each body moves a y position down by the same amounts whether or not it has
 * a painter, draws only when it has one, and returns the height used, which is what lets the
 * caller measure before it paints. Plots go through the surface painter, while the matching figure
 * is drawn here directly on one shared value axis. The key lines repeat the order and numbering of
 * the bodies, so a change to either has to be made in both.
 */
#include "gui/paint/practice_sheet_kinds.h"

#include <QStringList>
#include <algorithm>
#include <array>

#include "data/dataset.h"
#include "data/notation.h"
#include "gui/paint/surface_export.h"
#include "gui/paint/surface_painter.h"
#include "practice/practice_plot.h"
#include "practice/practice_problem.h"
#include "views/twips.h"
#include "stats/five_number.h"
#include "stats/histogram.h"
#include "stats/spread.h"
#include "stats/summary.h"

namespace hk {

namespace {

QString q(std::u16string_view s) { return QString::fromStdU16String(std::u16string(s)); }
QString number(double v) { return q(sentenceNumber(v)); }

QString valuesLine(const std::vector<double>& values, int decimals) { return q(problemValuesText(values, decimals, u",  ")); }

// Labelled answer boxes, two to a row.
double answerBoxes(QPainter* p, const QStringList& labels, double top, double width, const QFont& font) {
  const double cell = (width - 16) / 2;
  const double boxHeight = 26;
  for (int i = 0; i < labels.size(); ++i) {
    const double x = 16 + (i % 2) * cell;
    const double rowTop = top + (i / 2) * (boxHeight + 8);
    if (p) {
      p->setFont(font);
      p->drawText(QRectF(x, rowTop, cell * 0.55, boxHeight), Qt::AlignVCenter, labels[i]);
      p->drawRect(QRectF(x + cell * 0.55, rowTop, cell * 0.4, boxHeight));
    }
  }
  // Rounds the rows up, so an odd last box still gets a row: five labels make (5 + 1) / 2 = 3
  // rows, 3 * 34 + 8 = 110 pixels.
  return ((static_cast<int>(labels.size()) + 1) / 2) * (boxHeight + 8) + 8;
}

// Gets minimum, quartiles, median and maximum, in rising order, by running the program's own
// series summary on a temporary data set, so the drawn boxes follow the same quartile rule.
std::array<double, 5> fiveOf(const std::vector<double>& values) {
  DataSet d;
  d.SeriesName(0) = Value::text(u"x");
  // Values are stored from row 1 on, in series 0.
  for (std::size_t i = 0; i < values.size(); ++i) d.DataValue(static_cast<int>(i) + 1, 0) = Value::number(values[i]);
  // The count is held as a 16-bit integer, so it can stand for at most 32767 values. Name, values
  // and count are all in place before the summary runs.
  d.DataCount(0) = Value::integer(static_cast<std::int16_t>(values.size()));
  SummariseSeries(d, 0);
  return {d.MinValue(0).toDouble(), d.FirstQuartile(0).toDouble(), d.Median(0).toDouble(),
          d.ThirdQuartile(0).toDouble(), d.MaxValue(0).toDouble()};
}

}  // namespace

double outlierBody(QPainter* p, const OutlierProblem& o, double top, double width, const SheetFonts& f,
                   const SheetText& text) {
  double y = top;
  y += text(p, f.body, 16, y, width - 16, valuesLine(o.values, o.decimals)) + 10;
  y += answerBoxes(p,
                   {QStringLiteral("第1四分位数"), QStringLiteral("第3四分位数"), QStringLiteral("四分位範囲"),
                    QStringLiteral("Q1 − 1.5 × 四分位範囲"), QStringLiteral("Q3 + 1.5 × 四分位範囲")},
                   y, width, f.body);
  y += text(p, f.body, 16, y, width - 16, QStringLiteral("外れ値（　　　　　　　　　　　　　　　　　　　　　　）")) + 6;
  return y - top;
}

double frequencyBody(QPainter* p, const FrequencyProblem& fr, double top, double width, const SheetFonts& f,
                     const SheetText& text) {
  double y = top;
  y += text(p, f.body, 16, y, width - 16, valuesLine(fr.values, fr.decimals)) + 10;
  // The table: 階級, 度数, 相対度数, 累積度数; a blank cell is left empty.
  const double columns[] = {0.34, 0.2, 0.23, 0.23};
  const double rowHeight = 22;
  // The four column shares add up to 1, so the cells fill the table exactly. At the cap of 520
  // they are 176.8, 104, 119.6 and 119.6 wide.
  const double tableWidth = std::min(width - 16, 520.0);
  const QString heads[] = {QStringLiteral("階級（%1）").arg(q(fr.unit)), QStringLiteral("度数"), QStringLiteral("相対度数"),
                           QStringLiteral("累積度数")};
  // Tells whether the pupil has to fill in a cell, by its row and the name of its column. The
  // names are compared by content, and must be the same words the key lines test for.
  auto blank = [&](int row, const char* member) {
    for (const FrequencyBlank& b : fr.blanks)
      if (b.row == row && std::string_view(b.member) == member) return true;
    return false;
  };
  const int rows = static_cast<int>(fr.table.rows.size());
  // Row -1 is the heading, which lets headings and data share the drawing code; data rows index
  // the table from 0.
  for (int r = -1; r < rows; ++r) {
    double x = 16;
    for (int c = 0; c < 4; ++c) {
      const double w = tableWidth * columns[c];
      QString cell;
      if (r < 0) {
        cell = heads[c];
      } else {
        const FrequencyRow& row = fr.table.rows[static_cast<std::size_t>(r)];
        switch (c) {
          // The class range has no blank test, so it is printed in every row.
          case 0: cell = q(classRange(row)); break;
          case 1: cell = blank(r, "count") ? QString() : QString::number(row.count); break;
          case 2: cell = blank(r, "relative") ? QString() : q(shareText(row.relative)); break;
          case 3: cell = blank(r, "cumulative") ? QString() : QString::number(row.cumulative); break;
        }
      }
      if (p) {
        p->setFont(f.body);
        p->drawRect(QRectF(x, y, w, rowHeight));
        p->drawText(QRectF(x, y, w, rowHeight), Qt::AlignCenter, cell);
      }
      x += w;
    }
    y += rowHeight;
  }
  return y - top + 8;
}

double plotFigure(QPainter* p, const ReadingProblem& r, double top) {
  constexpr double kPlotHeight = 250;
  const PracticePlot plot = readingPlot(r);
  // Fits the plot to a height of 250 whatever the surface's size: one 500 pixels high is drawn at
  // 0.5, its width shrinking alike.
  const double scale = kPlotHeight / (pixelsFromTwips(plot.surface.ScaleHeight()));
  if (p) {
    p->save();
    p->translate(16, top);
    p->scale(scale, scale);
    // Set after the scaling, so the clip is in the surface's own pixels; it cuts off what lies to
    // the right of the used width.
    p->setClipRect(QRectF(0, 0, pixelsFromTwips(plot.usedWidth), pixelsFromTwips(plot.surface.ScaleHeight())));
    // A fixed palette of black on white keeps the desktop's colours off the paper.
    const QPalette light(Qt::black, Qt::white);
    paintSurface(*p, plot.surface, surfaceColours(plot.surface, light));
    p->restore();
  }
  return kPlotHeight + 8;
}

double compareBody(QPainter* p, const CompareProblem& c, double top, double width, const SheetFonts& f,
                   const SheetText& text) {
  double y = top;
  y += plotFigure(p, c.data, y);
  // The five numbers of each group under the plot, a row a group.
  const double cell = std::min((width - 16) / 6, 96.0), rowHeight = 22;
  // Row -1 holds the headings and column 0 the group names, so column col shows number col - 1 of
  // the five. On a width of 680 a sixth would be about 110 pixels, and the cell is held to 96.
  for (int r = -1; r < static_cast<int>(c.data.series.size()); ++r) {
    for (int col = 0; col < 6; ++col) {
      QString t = col == 0 ? QString() : q(compareHeading(static_cast<FiveNumber>(col - 1)));
      if (r >= 0) {
        const ReadingSeries& s = c.data.series[static_cast<std::size_t>(r)];
        t = col == 0 ? q(s.name) : q(problemValueText(s.five[static_cast<std::size_t>(col - 1)].toDouble(), c.data.decimals));
      }
      if (p) {
        const QRectF box(16 + col * cell, y, cell, rowHeight);
        p->setFont(f.body);
        p->drawRect(box);
        p->drawText(box, Qt::AlignCenter, t);
      }
    }
    y += rowHeight;
  }
  y += 10;
  // (1): the group, then lines for the explanation; the features a pupil may use.
  QStringList features;
  for (const CompareFeature& feature : c.features) features << q(feature.text);
  y += text(p, f.body, 16, y, width - 16,
            QStringLiteral("(1) 記録がよいといえる組（　　　　）　使える特徴: ") + features.join(QStringLiteral("、"))) + 4;
  y += text(p, f.body, 16, y, width - 16, QStringLiteral("説明")) + 2;
  for (int line = 0; line < 4; ++line) {
    // The step comes before the line, so each line has its 26 pixels of writing room above it.
    y += 26;
    if (p) p->drawLine(QPointF(40, y), QPointF(width, y));
  }
  y += 12;
  // (2): the statements after the conclusions, each with its three choices.
  const QString choices = QStringLiteral("（ 正しい ・ 正しくない ・ 読み取れない ）");
  // The first conclusions() entries of the claims belong to question (1) and are left out here. If
  // there are 3, claim 3 is printed as (2) 1. and claim 4 as 2., with blanks in place of the (2).
  for (std::size_t i = static_cast<std::size_t>(c.conclusions()); i < c.claims.size(); ++i) {
    const QString label = i == static_cast<std::size_t>(c.conclusions()) ? QStringLiteral("(2) ") : QStringLiteral("     ");
    y += text(p, f.body, 16, y, width - 16,
              label + QStringLiteral("%1. ").arg(i - static_cast<std::size_t>(c.conclusions()) + 1) + q(c.claims[i].text)) + 2;
    y += text(p, f.body, 48, y, width - 48, choices) + 6;
  }
  return y - top;
}

double matchFigure(QPainter* p, const MatchProblem& m, double top, double width, const SheetFonts& f) {
  double y = top;
  // One value axis for every figure: from the first class edge to the last of all data sets.
  const MatchScale scale = matchScale(m);
  const std::vector<Histogram>& histograms = scale.histograms;
  const double lo = scale.lo, hi = scale.hi;
  const int most = scale.most;
  // Room beyond the last edge for half of its label, which is centred on it.
  const double left = 40, right = std::min(width, 560.0) - 22;
  // Maps a value linearly to the axis and needs hi above lo. With a right end of 538, the value 30
  // on an axis from 10 to 50 falls at 40 + 0.5 * 498 = 289.
  auto xOf = [&](double v) { return left + (v - lo) / (hi - lo) * (right - left); };
  // Draws only and does not move y; the callers add the 24 pixels for its labels themselves, so
  // the height is the same when measuring.
  auto axis = [&](double at) {
    if (!p) return;
    p->drawLine(QPointF(left, at), QPointF(right, at));
    p->setFont(f.body);
    // Repeated adding drifts, so the loop runs half a class past hi to be sure of the last edge.
    // The label is cut to fifteen digits for the same reason: 0.1 added three times gives
    // 0.30000000000000004 and prints as 0.3.
    for (double v = lo; v <= hi + m.classWidth / 2; v += m.classWidth)
      p->drawText(QRectF(xOf(v) - 30, at + 2, 60, 16), Qt::AlignHCenter, number(toFifteenDigits(v)));
  };
  // The tallest bar stays clear of what lies above it (the question, the axis labels before).
  const double headroom = 10, histogramHeight = 80;
  for (std::size_t i = 0; i < m.datasets.size(); ++i) {
    y += headroom;
    if (p) {
      p->setFont(f.bold);
      p->drawText(QRectF(0, y, 36, 20), Qt::AlignLeft, q(m.datasets[i].name));
      for (const HistogramClass& c : histograms[i].classes) {
        // All the data sets are divided by the same largest count, so bar heights compare across
        // figures: 3 out of 8 gives 80 * 3 / 8 = 30 pixels.
        const double h = histogramHeight * c.count / most;
        if (c.count > 0) p->drawRect(QRectF(xOf(c.lower), y + histogramHeight - h, xOf(c.upper) - xOf(c.lower), h));
      }
    }
    axis(y + histogramHeight);
    y += histogramHeight + 24;
  }
  y += 6;
  for (std::size_t pos = 0; pos < m.boxOrder.size(); ++pos) {
    // boxOrder holds, for each printed position, the index of the data set shown there: with 2, 0,
    // 1 the first box plot is that of the third data set.
    const std::array<double, 5> five = fiveOf(m.datasets[static_cast<std::size_t>(m.boxOrder[pos])].values);
    const double mid = y + 14;
    if (p) {
      p->setFont(f.bold);
      // U+2460 is ①, so position 2 is marked ③. The key builds its marks the same way.
      p->drawText(QRectF(0, y, 36, 28), Qt::AlignVCenter, QString(QChar(0x2460 + static_cast<int>(pos))));
      // The whiskers run to the minimum and maximum themselves; no value is set apart as an
      // outlier.
      p->drawLine(QPointF(xOf(five[0]), mid), QPointF(xOf(five[1]), mid));
      p->drawLine(QPointF(xOf(five[3]), mid), QPointF(xOf(five[4]), mid));
      p->drawRect(QRectF(xOf(five[1]), mid - 10, xOf(five[3]) - xOf(five[1]), 20));
      p->drawLine(QPointF(xOf(five[2]), mid - 10), QPointF(xOf(five[2]), mid + 10));
      p->drawLine(QPointF(xOf(five[0]), mid - 6), QPointF(xOf(five[0]), mid + 6));
      p->drawLine(QPointF(xOf(five[4]), mid - 6), QPointF(xOf(five[4]), mid + 6));
    }
    y += 30;
  }
  axis(y);
  y += 24;
  return y - top;
}

double matchBody(QPainter* p, const MatchProblem& m, double top, double width, const SheetFonts& f,
                 const SheetText& text) {
  double y = top + matchFigure(p, m, top, width, f);
  QStringList answers;
  for (const MatchDataset& d : m.datasets) answers << q(d.name) + QStringLiteral("（　　）");
  y += text(p, f.body, 16, y, width - 16, answers.join(QStringLiteral("　　"))) + 6;
  return y - top;
}

// Returns an empty list for Compute and Read, whose key the caller writes itself.
QStringList kindKeyLines(const Problem& problem) {
  QStringList lines;
  if (problem.kind == ProblemKind::Outlier) {
    const OutlierProblem& o = problem.outlier;
    lines << QStringLiteral("第1四分位数 %1　第3四分位数 %2　四分位範囲 %3").arg(number(o.q1), number(o.q3), number(o.iqr));
    QStringList out;
    for (double v : o.outliers) out << number(v);
    lines << QStringLiteral("Q1 − 1.5 × 四分位範囲 = %1　Q3 + 1.5 × 四分位範囲 = %2　外れ値 %3")
                 .arg(number(o.lower), number(o.upper), out.isEmpty() ? QStringLiteral("なし") : out.join(QStringLiteral("、")));
  } else if (problem.kind == ProblemKind::Frequency) {
    QStringList cells;
    for (const FrequencyBlank& b : problem.frequency.blanks) {
      const FrequencyRow& row = problem.frequency.table.rows[static_cast<std::size_t>(b.row)];
      const std::string_view member = b.member;
      // Any name other than count and relative is taken as the cumulative column, here and in the
      // value below.
      const QString what = member == "count" ? QStringLiteral("度数") : member == "relative" ? QStringLiteral("相対度数")
                                                                                          : QStringLiteral("累積度数");
      const QString value = member == "count" ? QString::number(row.count)
                            : member == "relative" ? q(shareText(row.relative))
                                                   : QString::number(row.cumulative);
      cells << q(classRange(row)) + QStringLiteral("の") + what + QStringLiteral(" ") + value;
    }
    lines << cells.join(QStringLiteral("、"));
  } else if (problem.kind == ProblemKind::Compare) {
    const CompareProblem& c = problem.compare;
    QStringList shown;
    // The sheet lists every feature; the key keeps only those whose supports include the better
    // group, since these are the ones that can justify the answer.
    for (const CompareFeature& f : c.features)
      if (std::find(f.supports.begin(), f.supports.end(), c.better) != f.supports.end()) shown << q(f.text);
    lines << QStringLiteral("(1) ") + q(c.data.series[static_cast<std::size_t>(c.better)].name) +
                 QStringLiteral("　理由になる特徴: ") + shown.join(QStringLiteral("、"));
    lines << QStringLiteral("　 解答例: ") + q(c.model);
    for (std::size_t i = static_cast<std::size_t>(c.conclusions()); i < c.claims.size(); ++i)
      lines << (i == static_cast<std::size_t>(c.conclusions()) ? QStringLiteral("(2) ") : QStringLiteral("     ")) +
                   QStringLiteral("%1. ").arg(i - static_cast<std::size_t>(c.conclusions()) + 1) +
                   q(claimChoice(c.claims[i].truth)) + QStringLiteral("　") + q(c.claims[i].reason);
  } else if (problem.kind == ProblemKind::Match) {
    QStringList pairs;
    // answer[i] is the position, from 0, of the box plot that belongs to data set i, so 0 prints
    // as ①. It has to agree with boxOrder, which places the plots.
    for (std::size_t i = 0; i < problem.match.datasets.size(); ++i)
      pairs << q(problem.match.datasets[i].name) + QStringLiteral(" … ") +
                   QString(QChar(0x2460 + problem.match.answer[i]));
    lines << pairs.join(QStringLiteral("　"));
  }
  return lines;
}

}  // namespace hk
