#ifndef VELDRAK_PARTSIZE_SINGLE_BEND_ALLOWANCE_LENGTH_H_
#define VELDRAK_PARTSIZE_SINGLE_BEND_ALLOWANCE_LENGTH_H_

#include "console/console.h"

namespace veldrak {

// Developed length by one bend allowance for every bend.
void SingleBendAllowanceLength(Console& console);

}  // namespace veldrak

#endif  // VELDRAK_PARTSIZE_SINGLE_BEND_ALLOWANCE_LENGTH_H_
