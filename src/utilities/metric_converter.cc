#include "utilities/metric_converter.h"

#include "frame/calculator_frame.h"
#include "math/utility_formulas.h"

namespace veldrak {

void MetricConverter(Console& console) {
  OpenFirstLevel(console,
                 {"                       ╔══════════════════════════════╗",
                  "                       ║   METRIC TO U.S. CONVERTER   ║",
                  "                       ╚══════════════════════════════╝"});
  console.ClearWindow();
  // No clearing before the prompt: the last result stays under it.
  for (double M = 1; M != 0;) {
    console.Locate(21, 5);
    console.PrintLine("                     OR PRESS <ENTER> TO EXIT");
    console.Locate(8, 9);
    M = ReadEntry(console, "  ENTER METRIC VALUE ");
    const double U = MillimetresToInches(M);
    console.ClearWindow();
    PrintResult(console, 10, 9, "           METRIC VALUE =  ####.####", M);
    PrintResult(console, 11, 9, "               US VALUE =   ###.####", U);
  }
  LeaveFirstLevel(console);
}

}  // namespace veldrak
