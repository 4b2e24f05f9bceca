#ifndef VELDRAK_PARTSIZE_MULTIPLE_BEND_ALLOWANCE_LENGTH_H_
#define VELDRAK_PARTSIZE_MULTIPLE_BEND_ALLOWANCE_LENGTH_H_

#include "console/console.h"

namespace veldrak {

// Developed length with a bend allowance of its own for every bend.
void MultipleBendAllowanceLength(Console& console);

}  // namespace veldrak

#endif  // VELDRAK_PARTSIZE_MULTIPLE_BEND_ALLOWANCE_LENGTH_H_
