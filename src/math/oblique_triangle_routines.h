#ifndef VELDRAK_MATH_OBLIQUE_TRIANGLE_ROUTINES_H_
#define VELDRAK_MATH_OBLIQUE_TRIANGLE_ROUTINES_H_

#include "math/calculation_failure_trap.h"
#include "math/triangle_values.h"

namespace veldrak {

// The inverse sine and cosine built from the arctangent and the square
// root, in radians. Both fault at exactly 1 or -1 (division by zero) and
// beyond 1 in size (square root of a negative number).
double ArcSine(double x);
double ArcCosine(double x);

// Each solves the triangle from three known parts in one arrangement, in
// place; a rejected triangle brings the message and an immediate return.
// Sides a, b, c: sets radA, A, radB, B, C.
void SolveSss(TriangleValues& v, CalculationFailureTrap& trap);
// Sides a, b and the angle C between them: sets radC, radA, A, B, c.
void SolveSas(TriangleValues& v, CalculationFailureTrap& trap);
// Side a and all three angles: sets radA, radB, radC, b, c.
void SolveAas(TriangleValues& v, CalculationFailureTrap& trap);
// Sides a, b and angle A, with B taken as acute: sets radA, radB, B, C,
// radC, c.
void SolveSsaAcute(TriangleValues& v, CalculationFailureTrap& trap);
// The same with B taken as obtuse, unless A itself is: sets radA, radB, B,
// C; side c is left to the caller.
void SolveSsaObtuse(TriangleValues& v, CalculationFailureTrap& trap);

}  // namespace veldrak

#endif  // VELDRAK_MATH_OBLIQUE_TRIANGLE_ROUTINES_H_
