#ifndef VELDRAK_SHELL_CALCULATOR_FRAME_H_
#define VELDRAK_SHELL_CALCULATOR_FRAME_H_

// Moved to the frame layer; kept until the triangle screens include it there.
#include "frame/calculator_frame.h"

#endif  // VELDRAK_SHELL_CALCULATOR_FRAME_H_
