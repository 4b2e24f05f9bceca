#ifndef VELDRAK_SHELL_FAREWELL_SCREEN_H_
#define VELDRAK_SHELL_FAREWELL_SCREEN_H_

#include "console/console.h"

namespace veldrak {

// The last screen before the program ends; returns after any key.
void FarewellScreen(Console& console);

}  // namespace veldrak

#endif  // VELDRAK_SHELL_FAREWELL_SCREEN_H_
