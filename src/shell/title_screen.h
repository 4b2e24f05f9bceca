#ifndef VELDRAK_SHELL_TITLE_SCREEN_H_
#define VELDRAK_SHELL_TITLE_SCREEN_H_

#include "console/console.h"

namespace veldrak {

// Shown once at start-up until a key is pressed; the key is dropped.
void TitleScreen(Console& console);

}  // namespace veldrak

#endif  // VELDRAK_SHELL_TITLE_SCREEN_H_
