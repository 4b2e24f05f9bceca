#include "utilities/countersink_calculator.h"

#include "frame/calculator_frame.h"
#include "math/utility_formulas.h"

namespace veldrak {

void CountersinkCalculator(Console& console) {
  OpenFirstLevel(console,
                 {"                       ╔══════════════════════════════╗",
                  "                       ║   CSK THRU-HOLE CALCULATOR   ║",
                  "                       ╚══════════════════════════════╝"});
  double T = 0, A = 0, D = 0, M = 0;
  RunCalculatorSteps(
      console,
      {
          .prompts = {{8, 9, "  ENTER MATERIAL THICKNESS  ", &T},
                      {8, 9, "  ENTER INCLUDED ANGLE OF COUNTERSINK  ", &A},
                      {8, 9, "  ENTER COUNTERSINK DIAMETER  ", &D}},
          .compute = [&] { M = MinimumThruDiameter(T, A, D); },
          .show_results =
              [&] {
                PrintResult(console, 8, 3,
                            "           MATERIAL THICKNESS =  ##.####", T);
                PrintResult(console, 9, 3,
                            "         COUNTERSINK DIAMETER =  ##.####", D);
                PrintResult(console, 10, 3,
                            "INCLUDED ANGLE OF COUNTERSINK = ###.####", A);
                PrintResult(console, 12, 3,
                            "        MINIMUM THRU DIAMETER =  ##.####", M);
              },
          .sub_menu =
              {.row = 17,
               .column = 7,
               .lines =
                   {"       ╔═════════════════════ SUB MENU ══════════════════════╗",
                    "       ║    <1>    New Diameter                              ║",
                    "       ║    <2>    New Diameter & Angle                      ║",
                    "       ║    <3>    New Material Thickness, Diameter & Angle  ║",
                    "       ║  <ENTER>  EXIT TO MAIN MENU                         ║",
                    "       ╚═════════════════════════════════════════════════════╝"},
               .park_column = 7,
               .restarts = {{"1", 2}, {"2", 1}, {"3", 0}},
               .after_other_key = Redraw::kAfterClear},
      });
}

}  // namespace veldrak
