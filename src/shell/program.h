#ifndef VELDRAK_SHELL_PROGRAM_H_
#define VELDRAK_SHELL_PROGRAM_H_

#include "console/console.h"

namespace veldrak {

// The whole program on a console: title screen, main menu, and the ways it
// ends. Returns the exit status: 0 after the quit sequence, 1 after the
// fault report, 130 after *Break*. TerminalSignal passes through.
int RunProgram(Console& console);

}  // namespace veldrak

#endif  // VELDRAK_SHELL_PROGRAM_H_
