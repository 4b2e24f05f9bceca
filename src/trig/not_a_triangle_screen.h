#ifndef VELDRAK_TRIG_NOT_A_TRIANGLE_SCREEN_H_
#define VELDRAK_TRIG_NOT_A_TRIANGLE_SCREEN_H_

#include "console/console.h"

namespace veldrak {

// Bell, the message from the top of the active text window, and any key,
// which is dropped. The window is left as it was.
void NotATriangleScreen(Console& console);

}  // namespace veldrak

#endif  // VELDRAK_TRIG_NOT_A_TRIANGLE_SCREEN_H_
