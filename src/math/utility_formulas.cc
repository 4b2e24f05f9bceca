#include "math/utility_formulas.h"

#include <cmath>

#include "math/fault.h"
#include "math/shop_constants.h"

namespace veldrak {

namespace {

double HoleArea(double D) { return CheckedResult(D * D * kShopPi / 4); }

}  // namespace

double MinimumThruDiameter(double T, double A, double D) {
  const double H = A * 0.5 * DTR;
  const double S = CheckedResult(std::tan(H) * T);
  const double M = CheckedResult(D - S * 2);
  return M < 0 ? 0 : M;
}

double MillimetresToInches(double M) { return M * 0.03937007859349251; }

double SquareOpenArea(double D, double S) {
  return CheckedResult(CheckedDivide(HoleArea(D), S * S) * 100);
}

double StaggeredOpenArea(double D, double S) {
  const double b = HoleArea(D) * 2;
  const double p = std::sin(60 * DTR) * S;
  const double c = p * 2 * S;
  return CheckedResult(CheckedDivide(b, c) * 100);
}

}  // namespace veldrak
