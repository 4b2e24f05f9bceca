#ifndef VELDRAK_TRIG_TRIANGLE_SOLUTIONS_H_
#define VELDRAK_TRIG_TRIANGLE_SOLUTIONS_H_

#include <functional>

#include "trig/calculation_failure_trap.h"
#include "trig/triangle_values.h"

namespace veldrak {

// The right angle is at A, so side a is the hypotenuse. From exactly two
// known values (greater than 0) among a, b, c, B and C, the others; a
// hypotenuse that is not the longest side is rejected. False when the two
// are angles, which fix no size: then nothing is computed.
bool SolveRightTriangle(TriangleValues& v, CalculationFailureTrap& trap);

// Asked for two sides and an angle opposite one of them: is the named angle
// ('A', 'B' or 'C') greater than 90 degrees?
using ObtuseQuestion = std::function<bool(char angle)>;

// Solves from exactly three known values (greater than 0), at least one a
// side: brings them into the arrangement of one oblique routine by
// exchanging values, runs it, and exchanges them back.
void SolveObliqueTriangle(TriangleValues& v, CalculationFailureTrap& trap,
                          const ObtuseQuestion& is_obtuse);

}  // namespace veldrak

#endif  // VELDRAK_TRIG_TRIANGLE_SOLUTIONS_H_
