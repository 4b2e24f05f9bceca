#ifndef VELDRAK_BEND_RADIUS_CALCULATOR_H_
#define VELDRAK_BEND_RADIUS_CALCULATOR_H_

#include "console/console.h"

namespace veldrak {

// The bend radius that goes with a known 90-degree K-factor.
void RadiusCalculator(Console& console);

}  // namespace veldrak

#endif  // VELDRAK_BEND_RADIUS_CALCULATOR_H_
