#ifndef VELDRAK_TRIG_TRIGONOMETRY_MENU_H_
#define VELDRAK_TRIG_TRIGONOMETRY_MENU_H_

#include "console/console.h"

namespace veldrak {

// The "TYPE OF TRIANGLE" menu: right or oblique triangles until ENTER or
// ESC. While it runs no calculation fault ends the program: a failing step
// brings the "not a triangle" message and the calculation goes on.
void TrigonometryMenu(Console& console);

}  // namespace veldrak

#endif  // VELDRAK_TRIG_TRIGONOMETRY_MENU_H_
