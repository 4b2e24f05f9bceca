#ifndef VELDRAK_UTILITIES_METRIC_CONVERTER_H_
#define VELDRAK_UTILITIES_METRIC_CONVERTER_H_

#include "console/console.h"

namespace veldrak {

// Converts one value after another until an entry evaluates to 0; returns
// with the whole-screen window, cleared.
void MetricConverter(Console& console);

}  // namespace veldrak

#endif  // VELDRAK_UTILITIES_METRIC_CONVERTER_H_
