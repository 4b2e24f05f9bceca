#include "bend/radius_calculator.h"

#include "frame/calculator_frame.h"
#include "math/bend_formulas.h"

namespace veldrak {

void RadiusCalculator(Console& console) {
  OpenFirstLevel(
      console,
      {"                             ╔══════════════════════╗",
       "                             ║  RADIUS CALCULATION  ║",
       "                             ╚══════════════════════╝",
       "             NOTE: This calculation will work only with 90° K-FACTORS"});
  double T = 0, K = 0, R = 0;
  RunCalculatorSteps(
      console,
      {
          .prompts = {{8, 9, "    MATERIAL THICKNESS = ", &T},
                      {8, 9, "          90° K-FACTOR = ", &K,
                       Entry::kPlainNumber}},
          .compute = [&] { R = RadiusFromKFactor(T, K); },
          .show_results =
              [&] {
                PrintResult(console, 9, 11, "   MATERIAL THICKNESS = ##.####",
                            T);
                PrintResult(console, 10, 11, "   90 DEGREE K-FACTOR = ##.####",
                            K);
                PrintResult(console, 12, 11, "          BEND RADIUS = ##.####",
                            R);
              },
          .clear = Clear::kBeforeCompute,
          .sub_menu =
              {.row = 19,
               .column = 7,
               .lines =
                   {"               ╔═════════════ SUB MENU ═════════════╗",
                    "               ║       <1>    Restart               ║",
                    "               ║     <ENTER>  EXIT TO MAIN MENU     ║",
                    "               ╚════════════════════════════════════╝"},
               .park_column = 3,
               .restarts = {{"1", 0}}},
      });
}

}  // namespace veldrak
