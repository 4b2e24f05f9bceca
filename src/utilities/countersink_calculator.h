#ifndef VELDRAK_UTILITIES_COUNTERSINK_CALCULATOR_H_
#define VELDRAK_UTILITIES_COUNTERSINK_CALCULATOR_H_

#include "console/console.h"

namespace veldrak {

void CountersinkCalculator(Console& console);

}  // namespace veldrak

#endif  // VELDRAK_UTILITIES_COUNTERSINK_CALCULATOR_H_
