#ifndef VELDRAK_BEND_BEND_ALLOWANCE_CALCULATOR_H_
#define VELDRAK_BEND_BEND_ALLOWANCE_CALCULATOR_H_

#include "console/console.h"

namespace veldrak {

// The bend allowance of one bend.
void BendAllowanceCalculator(Console& console);

}  // namespace veldrak

#endif  // VELDRAK_BEND_BEND_ALLOWANCE_CALCULATOR_H_
