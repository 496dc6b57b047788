#pragma once
// Dispersion: 数学I's 分散 and 標準偏差 of one series. 偏差 is each value minus the mean; 分散 is
// the mean of the squared deviations (divided by n, as 数学I defines it); 標準偏差 its square
// root. The values are decimals (each the shortest decimal of its double), so the mean and the
// variance are exact fractions: they are worked out on whole numbers scaled by a power of ten and
// only turned into doubles at the end, rounded half up to 15 significant digits. The root is
// irrational as a rule: it is kept to 15 significant digits, and `sdHundredths` is its value
// rounded half up at the third decimal, decided exactly. Pure; values in the series' unit (the
// variance in its square).

#include <span>
#include <string>
#include <vector>

namespace hk {

struct Dispersion {
  int count = 0;
  double sum = 0;                 // Σ x, 15 digits
  double mean = 0;
  double variance = 0;            // 分散, to 15 significant digits half up
  double sd = 0;                  // 標準偏差, to 15 significant digits
  long long varianceHundredths = 0;  // 分散 rounded half up at the third decimal, in hundredths
  long long sdHundredths = 0;        // 標準偏差 likewise
  std::vector<double> deviations;    // x - mean per value, in the given order, 15 digits
  std::vector<double> squares;       // (x - mean)^2 per value, 15 digits
  double sumOfSquares = 0;           // Σ (x - mean)^2, 15 digits
  bool deviationsExact = true;       // every deviation and square is exact as written
  // The squares leave a double's range (values near ±1e308): 分散 and 標準偏差 are then
  // infinite, which JSON writes as null and the table leaves out.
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

// Hundredths as a decimal with two places: 1234 -> "12.34", -5 -> "-0.05".
std::u16string hundredthsText(long long h);

}  // namespace hk
