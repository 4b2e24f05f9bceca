#ifndef VELDRAK_UTILITIES_COUNTERSINK_CALCULATOR_H_
#define VELDRAK_UTILITIES_COUNTERSINK_CALCULATOR_H_

#include "console/console.h"

namespace veldrak {

// The largest through hole under a countersink: the diameter the cone
// reaches on the far side of the sheet, never below 0.
double MinimumThruDiameter(double T, double A, double D);

void CountersinkCalculator(Console& console);

}  // namespace veldrak

#endif  // VELDRAK_UTILITIES_COUNTERSINK_CALCULATOR_H_
