#ifndef VELDRAK_BEND_K_FACTOR_CALCULATOR_H_
#define VELDRAK_BEND_K_FACTOR_CALCULATOR_H_

#include "console/console.h"

namespace veldrak {

// The K-factor of one bend, with X and Z (and X-(R+T) over 90 degrees).
void KFactorCalculator(Console& console);

}  // namespace veldrak

#endif  // VELDRAK_BEND_K_FACTOR_CALCULATOR_H_
