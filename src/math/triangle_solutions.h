#ifndef VELDRAK_MATH_TRIANGLE_SOLUTIONS_H_
#define VELDRAK_MATH_TRIANGLE_SOLUTIONS_H_

#include <functional>

#include "math/calculation_failure_trap.h"
#include "math/triangle_values.h"

namespace veldrak {

// The right angle is at A, so side a is the hypotenuse. From exactly two
// known values (greater than 0) among a, b, c, B and C, the others; a
// hypotenuse that is not the longest side is rejected. False when the two
// are angles, which fix no size: then nothing is computed.
bool SolveRightTriangle(TriangleValues& v, CalculationFailureTrap& trap);

// Whether the oblique entries, all six asked, are to be solved: three
// known values (greater than 0) with a side among them, and not every
// entry summing to 0 (a negative angle can bring them there), which also
// leaves the entries as they are.
bool ObliqueEntriesSolvable(const TriangleValues& v, int known);

// Asked for two sides and an angle opposite one of them: is the named angle
// ('A', 'B' or 'C') greater than 90 degrees?
using ObtuseQuestion = std::function<bool(char angle)>;

// Solves from exactly three known values (greater than 0), at least one a
// side: the row of the dispatch table for those values brings them into
// the arrangement of one oblique routine by exchanging values, runs it,
// and exchanges them back.
void SolveObliqueTriangle(TriangleValues& v, CalculationFailureTrap& trap,
                          const ObtuseQuestion& is_obtuse);

// A solution that ran is never shown as a triangle when it is none: where
// the run has shown no message yet (the trap's count is still
// `shown_at_start`) but a side is not above 0 or an angle not strictly
// between 0 and 180 (with the right angle at A: B or C not strictly between
// 0 and 90), the message comes once before the results.
void CheckSolvedTriangle(const TriangleValues& v, bool right_angle_at_A,
                         CalculationFailureTrap& trap, int shown_at_start);

}  // namespace veldrak

#endif  // VELDRAK_MATH_TRIANGLE_SOLUTIONS_H_
