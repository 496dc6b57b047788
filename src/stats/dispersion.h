#pragma once
// Dispersion: 数学I's 分散 and 標準偏差 of one series. 偏差 is each value minus the mean; 分散 is
// the mean of the squared deviations (divided by n, as 数学I defines it); 標準偏差 its square
// root. The values are the decimals their doubles stand for, so the mean, the deviations, their
// squares and the variance are exact fractions, worked out on exact decimals and rounded half up
// to 15 significant digits only at the end. The root is irrational as a rule: it is rounded half
// up to 15 significant digits, and at the third decimal for the table, both decided exactly.
// Pure; values in the series' unit (the variance in its square).

#include <span>
#include <string>
#include <vector>

namespace hk {

struct Dispersion {
  int count = 0;
  double sum = 0;                 // Σ x, 15 digits
  double mean = 0;
  double variance = 0;            // 分散, to 15 significant digits half up
  double sd = 0;                  // 標準偏差, to 15 significant digits half up
  // The mean, 分散 and 標準偏差 rounded half up at the third decimal (小数第3位を四捨五入), as the
  // 数学I table shows them: at most 15 significant digits, like every number shown.
  double tableMean = 0;
  double tableVariance = 0;
  double tableSd = 0;
  long long varianceHundredths = 0;  // tableVariance in hundredths (at a long long's end beyond it)
  long long sdHundredths = 0;        // tableSd likewise
  std::vector<double> deviations;    // x - mean per value, in the given order, 15 digits
  std::vector<double> squares;       // (x - mean)^2 per value, 15 digits
  double sumOfSquares = 0;           // Σ (x - mean)^2, 15 digits
  bool deviationsExact = true;       // every deviation and square is exact as written
  bool meanExact = true;             // likewise the mean, 分散 and 標準偏差
  bool varianceExact = true;
  bool sdExact = true;
  // The sum of the squared deviations leaves a double's range (values near ±1e308): 分散 and
  // 標準偏差 are then infinite, which JSON writes as null and the table leaves out.
  bool overflow = false;
};

// Whether the 偏差 and 偏差の2乗 of every value are worked out too (for ④), or only the results.
enum class DispersionDetail { Results, Steps };

// values: at least one finite value. With Results, `deviations` and `squares` stay empty.
Dispersion describeDispersion(std::span<const double> values, DispersionDetail detail = DispersionDetail::Steps);

// How 分散 and 標準偏差 of one series were found, for ④: the values in the sheet's order with
// their 偏差 and 偏差の2乗, and the steps in sentences. Series of more than kMostExplainedValues
// values get the result without the table.
inline constexpr int kMostExplainedValues = 40;
struct DispersionExplanation {
  int series = 0;
  std::u16string name;
  std::vector<double> values;  // in the sheet's order
  Dispersion dispersion;
  std::vector<std::u16string> lines;
};

DispersionExplanation ExplainDispersion(int series, std::u16string name, std::vector<double> values);

// A deviation or its square as the explanation's table shows it: exact, or to two decimals
// rounded half up when the mean does not end.
std::u16string tableNumber(double v, bool exact);

}  // namespace hk
