#ifndef VELDRAK_UTILITIES_GAUGE_TABLE_H_
#define VELDRAK_UTILITIES_GAUGE_TABLE_H_

#include "console/console.h"

namespace veldrak {

// Sheet thicknesses by gauge for steel, aluminum and stainless, on the
// whole screen until any key; the table stays on screen.
void GaugeTable(Console& console);

}  // namespace veldrak

#endif  // VELDRAK_UTILITIES_GAUGE_TABLE_H_
