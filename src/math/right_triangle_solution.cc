#include "math/fault.h"
#include "math/shop_constants.h"
#include "math/triangle_solutions.h"

namespace veldrak {

namespace {

// The angle at one end of a known leg and its complement, from the two
// legs: angle := arctangent(leg / other leg), complement := 90 - angle.
void AnglesFromLegs(CalculationFailureTrap& trap, double leg, double other_leg,
                    double& angle, double& complement) {
  double t = 0;
  trap.Step(t, [&] { return CheckedAtan(CheckedDivide(leg, other_leg)); });
  trap.Step(angle, [&] { return t / DTR; });
  trap.Step(complement, [&] { return 90 - angle; });
}

}  // namespace

bool SolveRightTriangle(TriangleValues& v, CalculationFailureTrap& trap) {
  double t = 0;
  const bool a = v.a > 0, b = v.b > 0, c = v.c > 0, B = v.B > 0;
  if (!a && !b && !c) return false;
  if (a && (b || c)) {
    double& leg = b ? v.b : v.c;
    double& other = b ? v.c : v.b;
    if (leg >= v.a) {
      trap.NotATriangle();
      return true;
    }
    trap.Step(other, [&] { return CheckedSqrt(Square(v.a) - Square(leg)); });
    if (b) {
      AnglesFromLegs(trap, v.b, v.c, v.B, v.C);
    } else {
      AnglesFromLegs(trap, v.c, v.b, v.C, v.B);
    }
    return true;
  }
  if (b && c) {
    trap.Step(v.a, [&] { return CheckedSqrt(Square(v.b) + Square(v.c)); });
    AnglesFromLegs(trap, v.b, v.c, v.B, v.C);
    return true;
  }
  // One side and one acute angle: the other acute angle first.
  if (B) {
    trap.Step(v.C, [&] { return 90 - v.B; });
  } else {
    trap.Step(v.B, [&] { return 90 - v.C; });
  }
  if (a) {
    trap.Step(t, [&] { return v.B * DTR; });
    trap.Step(v.b, [&] { return CheckedSin(t) * v.a; });
    trap.Step(t, [&] { return v.C * DTR; });
    trap.Step(v.c, [&] { return CheckedSin(t) * v.a; });
  } else if (b) {
    trap.Step(t, [&] { return v.C * DTR; });
    trap.Step(v.c, [&] { return CheckedTan(t) * v.b; });
    if (B) {
      trap.Step(t, [&] { return v.B * DTR; });
      trap.Step(v.a, [&] { return CheckedDivide(v.b, CheckedSin(t)); });
    } else {
      trap.Step(v.a, [&] { return CheckedDivide(v.b, CheckedCos(t)); });
    }
  } else {
    trap.Step(t, [&] { return v.B * DTR; });
    trap.Step(v.b, [&] { return CheckedTan(t) * v.c; });
    if (B) {
      trap.Step(v.a, [&] { return CheckedDivide(v.c, CheckedCos(t)); });
    } else {
      trap.Step(t, [&] { return v.C * DTR; });
      trap.Step(v.a, [&] { return CheckedDivide(v.c, CheckedSin(t)); });
    }
  }
  return true;
}

}  // namespace veldrak
