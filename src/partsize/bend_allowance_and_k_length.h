#ifndef VELDRAK_PARTSIZE_BEND_ALLOWANCE_AND_K_LENGTH_H_
#define VELDRAK_PARTSIZE_BEND_ALLOWANCE_AND_K_LENGTH_H_

#include "console/console.h"

namespace veldrak {

// Developed length bend by bend, each by K-factor or by bend allowance.
void BendAllowanceAndKLength(Console& console);

}  // namespace veldrak

#endif  // VELDRAK_PARTSIZE_BEND_ALLOWANCE_AND_K_LENGTH_H_
