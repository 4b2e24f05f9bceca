#include "trig/trigonometry_menu.h"

#include <string_view>

#include "frame/calculator_frame.h"
#include "math/triangle_values.h"
#include "trig/oblique_triangle_solver.h"
#include "trig/right_triangle_solver.h"
#include "trig/screen_failure_trap.h"

namespace veldrak {

void TrigonometryMenu(Console& console) {
  // Armed for exactly as long as the menu runs.
  ScreenFailureTrap trap(console);
  TriangleValues values;
  OpenFirstLevel(console,
                 {"                        ╔═════════════════════════════╗",
                  "                        ║   TRIGONOMETRY CALCULATOR   ║",
                  "                        ╚═════════════════════════════╝"});
  constexpr std::string_view kEmptyBoxLine =
      "                    ║                                      ║";
  RunSelectionMenu(
      console,
      [&] {
        console.PrintLine();
        PrintLines(
            console,
            {"                              ╔══════════════════╗",
             "                    ╔═════════╣ TYPE OF TRIANGLE ╠═════════╗",
             "                    ║         ╚══════════════════╝         ║",
             kEmptyBoxLine,
             "                    ║        <1>    Right                  ║",
             "                    ║        <2>    Oblique                ║",
             kEmptyBoxLine,
             "                    ║      <ENTER>  EXIT TO MAIN MENU      ║",
             kEmptyBoxLine,
             "                    ╚══════════════════════════════════════╝"});
        ParkCursor(console, 3);
      },
      {{"1", [&](Console&) { RightTriangleSolver(console, values, trap); }},
       {"2", [&](Console&) { ObliqueTriangleSolver(console, values, trap); }}});
}

}  // namespace veldrak
