#pragma once
// The bodies of the 外れ値, 度数分布表, 対応 and 比べて説明する problems on the practice sheet and their keys,
// in the sheet's logical pixels (96 to the inch), painted with QPainter as the other kinds are.
// Each returns its height; with a null painter it only measures.

#include <QFont>
#include <QPainter>
#include <functional>

#include "practice/practice_problem.h"

namespace hk {

// How the sheet writes wrapped text: (painter or null, font, x, top, width, text) -> height.
using SheetText = std::function<double(QPainter*, const QFont&, double, double, double, const QString&)>;

struct SheetFonts {
  QFont body;
  QFont bold;
};

double outlierBody(QPainter* p, const OutlierProblem& o, double top, double width, const SheetFonts& f, const SheetText& text);
double frequencyBody(QPainter* p, const FrequencyProblem& fr, double top, double width, const SheetFonts& f,
                     const SheetText& text);
double compareBody(QPainter* p, const CompareProblem& c, double top, double width, const SheetFonts& f,
                   const SheetText& text);
// The box plots of a reading or comparison problem, by the window's surface painter, 250 pixels
// high from x = 16.
double plotFigure(QPainter* p, const ReadingProblem& r, double top);

// The histograms ア, イ, … and the box plots ①, ②, … of a 対応 problem on one value axis, at most
// 560 pixels wide, as the sheet and the practice window draw them.
double matchFigure(QPainter* p, const MatchProblem& m, double top, double width, const SheetFonts& f);
double matchBody(QPainter* p, const MatchProblem& m, double top, double width, const SheetFonts& f, const SheetText& text);

// The key's lines of one of these problems, one string a line.
QStringList kindKeyLines(const Problem& problem);

}  // namespace hk
