#ifndef VELDRAK_SHELL_FAULT_REPORT_H_
#define VELDRAK_SHELL_FAULT_REPORT_H_

#include <string>

#include "console/console.h"
#include "math/fault.h"

namespace veldrak {

// "Division by zero in module VELDRAK  at address 3F2A:0051": the address
// is the source file (hashed) and line that raised the fault.
std::string FaultLine(const Fault& fault);

// Ends the program after a fault nothing caught: the message below the
// cursor, then a wait for any key.
void FaultReport(Console& console, const Fault& fault);

// Ends the program after Ctrl+C in a line entry ("*Break*" is already
// written after the typed text).
void BreakReport(Console& console);

}  // namespace veldrak

#endif  // VELDRAK_SHELL_FAULT_REPORT_H_
