#ifndef VELDRAK_PARTSIZE_MULTIPLE_K_LENGTH_H_
#define VELDRAK_PARTSIZE_MULTIPLE_K_LENGTH_H_

#include "console/console.h"

namespace veldrak {

// Developed length with a K-factor of its own for every bend.
void MultipleKLength(Console& console);

}  // namespace veldrak

#endif  // VELDRAK_PARTSIZE_MULTIPLE_K_LENGTH_H_
