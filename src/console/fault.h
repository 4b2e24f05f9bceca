#ifndef VELDRAK_CONSOLE_FAULT_H_
#define VELDRAK_CONSOLE_FAULT_H_

// Moved to the math layer; kept until the triangle screens include it there.
#include "math/fault.h"

#endif  // VELDRAK_CONSOLE_FAULT_H_
