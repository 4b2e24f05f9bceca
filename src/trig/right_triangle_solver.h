#ifndef VELDRAK_TRIG_RIGHT_TRIANGLE_SOLVER_H_
#define VELDRAK_TRIG_RIGHT_TRIANGLE_SOLVER_H_

#include "console/console.h"
#include "math/calculation_failure_trap.h"
#include "math/triangle_values.h"

namespace veldrak {

// The right triangle screen: diagram, prompts up to the second known value,
// the solution and the results.
void RightTriangleSolver(Console& console, TriangleValues& v,
                         CalculationFailureTrap& trap);

}  // namespace veldrak

#endif  // VELDRAK_TRIG_RIGHT_TRIANGLE_SOLVER_H_
