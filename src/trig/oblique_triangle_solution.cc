#include <utility>

#include "shell/shop_math.h"
#include "trig/oblique_triangle_routines.h"
#include "trig/triangle_solutions.h"

namespace veldrak {

namespace {

constexpr double DTR = kDegreesToRadians;

using std::swap;
using Value = double TriangleValues::*;

// c := sin(radC) / sin(radA) × a, after the obtuse routine.
void SideC(TriangleValues& v, CalculationFailureTrap& trap) {
  trap.Step(v.c, [&] {
    return CheckedDivide(CheckedSin(v.radC), CheckedSin(v.radA)) * v.a;
  });
}

void WorkAngle(CalculationFailureTrap& trap, double& rad, double angle) {
  trap.Step(rad, [&] { return angle * DTR; });
}

// Two sides with the angle between them, brought into a, b and C.
void SolveTwoSidesAndIncludedAngle(TriangleValues& v,
                                   CalculationFailureTrap& trap) {
  if (v.C > 0) return SolveSas(v, trap);
  if (v.A > 0) {
    swap(v.a, v.b), swap(v.b, v.c), swap(v.C, v.A);
    SolveSas(v, trap);
    swap(v.b, v.a), swap(v.c, v.a), swap(v.A, v.C), swap(v.B, v.C);
    return;
  }
  swap(v.b, v.c), swap(v.C, v.B);
  SolveSas(v, trap);
  swap(v.c, v.b), swap(v.B, v.C);
}

// Two sides and an angle opposite one of them: the known angle goes into A,
// its side into a, the other side into b. The question is about the angle
// opposite that other side. These are the arrangements with side a known.
void SolveTwoSidesWithA(TriangleValues& v, CalculationFailureTrap& trap,
                        const ObtuseQuestion& is_obtuse) {
  const bool b = v.b > 0;
  if (b && v.A > 0) {
    if (!is_obtuse('B')) return SolveSsaAcute(v, trap);
    SolveSsaObtuse(v, trap);
    WorkAngle(trap, v.radC, v.C);
    SideC(v, trap);
  } else if (b) {  // B known
    swap(v.a, v.b), swap(v.A, v.B);
    if (!is_obtuse('A')) {
      SolveSsaAcute(v, trap);
      swap(v.a, v.b), swap(v.B, v.A);
      return;
    }
    SolveSsaObtuse(v, trap);
    swap(v.A, v.B);
    WorkAngle(trap, v.radC, v.C);
    SideC(v, trap);
    swap(v.a, v.b);
  } else if (v.A > 0) {  // sides a and c
    swap(v.c, v.b);
    if (is_obtuse('C')) {
      SolveSsaObtuse(v, trap);
      WorkAngle(trap, v.radC, v.C);
      SideC(v, trap);
    } else {
      SolveSsaAcute(v, trap);
    }
    swap(v.b, v.c), swap(v.B, v.C);
  } else {  // sides a and c, angle C
    swap(v.b, v.a), swap(v.a, v.c), swap(v.A, v.C);
    if (!is_obtuse('A')) {
      SolveSsaAcute(v, trap);
      swap(v.c, v.a), swap(v.a, v.b), swap(v.C, v.A), swap(v.A, v.B);
      return;
    }
    SolveSsaObtuse(v, trap);
    swap(v.A, v.B);
    WorkAngle(trap, v.radA, v.A);
    WorkAngle(trap, v.radB, v.B);
    WorkAngle(trap, v.radC, v.C);
    swap(v.a, v.b);
    SideC(v, trap);
    swap(v.b, v.c), swap(v.B, v.C);
  }
}

// The same with sides b and c known.
void SolveTwoSidesWithoutA(TriangleValues& v, CalculationFailureTrap& trap,
                           const ObtuseQuestion& is_obtuse) {
  if (v.B > 0) {
    swap(v.a, v.b), swap(v.b, v.c), swap(v.A, v.B);
    if (!is_obtuse('C')) {
      SolveSsaAcute(v, trap);
      swap(v.c, v.b), swap(v.b, v.a), swap(v.B, v.A), swap(v.A, v.C);
      return;
    }
    SolveSsaObtuse(v, trap);
    WorkAngle(trap, v.radC, v.C);
    swap(v.B, v.C);
    SideC(v, trap);
    swap(v.A, v.B), swap(v.a, v.c), swap(v.b, v.c);
  } else {  // sides b and c, angle C
    swap(v.a, v.c), swap(v.A, v.C);
    if (!is_obtuse('B')) {
      SolveSsaAcute(v, trap);
      swap(v.c, v.a), swap(v.C, v.A);
      return;
    }
    SolveSsaObtuse(v, trap);
    WorkAngle(trap, v.radC, v.C);
    swap(v.B, v.C);
    SideC(v, trap);
    swap(v.A, v.B), swap(v.B, v.C), swap(v.a, v.c);
  }
}

// One side and two angles: the third angle first, then the side into a and
// its opposite angle into A.
void SolveSideAndTwoAngles(TriangleValues& v, CalculationFailureTrap& trap) {
  const Value missing = v.A <= 0   ? &TriangleValues::A
                        : v.B <= 0 ? &TriangleValues::B
                                   : &TriangleValues::C;
  double& first = missing == &TriangleValues::A ? v.B : v.A;
  double& second = missing == &TriangleValues::C ? v.B : v.C;
  trap.Step(v.*missing, [&] { return 180 - (first + second); });
  const Value side = v.a > 0   ? &TriangleValues::a
                     : v.b > 0 ? &TriangleValues::b
                               : &TriangleValues::c;
  const Value opposite = side == &TriangleValues::a   ? &TriangleValues::A
                         : side == &TriangleValues::b ? &TriangleValues::B
                                                      : &TriangleValues::C;
  swap(v.a, v.*side), swap(v.A, v.*opposite);
  SolveAas(v, trap);
  swap(v.a, v.*side), swap(v.A, v.*opposite);
}

}  // namespace

void SolveObliqueTriangle(TriangleValues& v, CalculationFailureTrap& trap,
                          const ObtuseQuestion& is_obtuse) {
  const int sides = (v.a > 0) + (v.b > 0) + (v.c > 0);
  if (sides == 3) return SolveSss(v, trap);
  if (sides == 1) return SolveSideAndTwoAngles(v, trap);
  // Two sides: is the known angle the one between them?
  const bool included =
      (v.a <= 0 && v.A > 0) || (v.b <= 0 && v.B > 0) || (v.c <= 0 && v.C > 0);
  if (included) return SolveTwoSidesAndIncludedAngle(v, trap);
  if (v.a > 0) return SolveTwoSidesWithA(v, trap, is_obtuse);
  SolveTwoSidesWithoutA(v, trap, is_obtuse);
}

}  // namespace veldrak
