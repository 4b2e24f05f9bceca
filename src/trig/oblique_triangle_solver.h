#ifndef VELDRAK_TRIG_OBLIQUE_TRIANGLE_SOLVER_H_
#define VELDRAK_TRIG_OBLIQUE_TRIANGLE_SOLVER_H_

#include "console/console.h"
#include "math/calculation_failure_trap.h"
#include "math/triangle_values.h"

namespace veldrak {

// The oblique triangle screen: diagram, prompts up to the third known
// value, the question where one is needed, and the results.
void ObliqueTriangleSolver(Console& console, TriangleValues& v,
                           CalculationFailureTrap& trap);

}  // namespace veldrak

#endif  // VELDRAK_TRIG_OBLIQUE_TRIANGLE_SOLVER_H_
