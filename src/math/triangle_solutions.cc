#include "math/triangle_solutions.h"

namespace veldrak {

bool ObliqueEntriesSolvable(const TriangleValues& v, int known) {
  // Three angles fix no size.
  if (known == 3 && v.a + v.b + v.c == 0) known = 2;
  if (v.A + v.B + v.C + v.a + v.b + v.c == 0) return false;
  return known == 3;
}

void CheckSolvedTriangle(const TriangleValues& v, bool right_angle_at_A,
                         CalculationFailureTrap& trap, int shown_at_start) {
  if (trap.shown() != shown_at_start) return;
  const auto strictly_within = [](double x, double limit) {
    return x > 0 && x < limit;
  };
  const bool sides = v.a > 0 && v.b > 0 && v.c > 0;
  const bool angles = right_angle_at_A
                          ? strictly_within(v.B, 90) && strictly_within(v.C, 90)
                          : strictly_within(v.A, 180) &&
                                strictly_within(v.B, 180) &&
                                strictly_within(v.C, 180);
  if (!sides || !angles) trap.NotATriangle();
}

}  // namespace veldrak
