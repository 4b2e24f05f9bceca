#ifndef VELDRAK_PARTSIZE_SINGLE_K_LENGTH_H_
#define VELDRAK_PARTSIZE_SINGLE_K_LENGTH_H_

#include "console/console.h"

namespace veldrak {

// Developed length by one K-factor for every bend. Entered and left with
// rows 5-25 as the window, as are the other part size calculators.
void SingleKLength(Console& console);

}  // namespace veldrak

#endif  // VELDRAK_PARTSIZE_SINGLE_K_LENGTH_H_
