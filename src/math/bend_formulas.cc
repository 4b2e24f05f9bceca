#include "math/bend_formulas.h"

#include <cmath>

#include "math/fault.h"
#include "math/shop_constants.h"

namespace veldrak {

namespace {

// The shop's short coefficients are single-precision values; these are
// their exact widened doubles, which the last digit of the results needs.
constexpr double kBendPerThickness = 0.007799999788403511;  // 0.0078
constexpr double kBendPerRadius = 0.017430000007152557;     // 0.01743
constexpr double kRightThickness = 1.3009999990463257;      // 1.301
constexpr double kRightRadius = 0.42800000309944153;        // 0.428
constexpr double kNeutralAxisSmall = 0.44690001010894775;   // 0.4469
constexpr double kNeutralAxisLarge = 0.4984999895095825;    // 0.4985

}  // namespace

double AdjustedAngle(double A) { return A < 0 ? A + 360 : A; }

KFactorBend KFactorBendValues(double T, double R, double A) {
  KFactorBend bend;
  const double h = A * 0.5 * DTR;
  // No argument rule for the tangent here: any angle typed bends.
  const double tangent = std::tan(h);
  bend.X = CheckedResult((R + T) * tangent);
  bend.XR = CheckedResult(bend.X - (R + T));
  bend.Z = CheckedResult(tangent * T);
  if (A == 90) {
    bend.K = CheckedResult(T * kRightThickness + R * kRightRadius);
  } else {
    const double BA =
        CheckedResult((T * kBendPerThickness + R * kBendPerRadius) * A);
    bend.K = CheckedResult(bend.X * 2 - BA);
  }
  return bend;
}

double BendKFactor(double T, double R, double A) {
  return KFactorBendValues(T, R, A).K;
}

double RadiusFromKFactor(double T, double K) {
  return CheckedResult((K - T * kRightThickness) / kRightRadius);
}

double BendAllowance(double T, double R, double A) {
  const double c = R < 1 ? kNeutralAxisSmall : kNeutralAxisLarge;
  double s = c * T + R;
  s = s * 2;
  s = s * kShopPi;
  return CheckedResult(s * A / 360);
}

}  // namespace veldrak
