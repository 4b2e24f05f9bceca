#ifndef VELDRAK_SHELL_MAIN_MENU_H_
#define VELDRAK_SHELL_MAIN_MENU_H_

#include "console/console.h"

namespace veldrak {

// Draws the menu with the date and a running clock and runs the chosen
// calculator, again and again; returns when the user asks to quit.
void MainMenu(Console& console);

}  // namespace veldrak

#endif  // VELDRAK_SHELL_MAIN_MENU_H_
