#ifndef VELDRAK_UTILITIES_PERFORATED_OPEN_AREA_H_
#define VELDRAK_UTILITIES_PERFORATED_OPEN_AREA_H_

#include "console/console.h"

namespace veldrak {

// The pattern menu; returns with the whole-screen window, cleared.
void PerforatedOpenArea(Console& console);
// One calculation each, entered and left with rows 5-25 as the window.
void SquarePatternArea(Console& console);
void StaggeredPatternArea(Console& console);

}  // namespace veldrak

#endif  // VELDRAK_UTILITIES_PERFORATED_OPEN_AREA_H_
