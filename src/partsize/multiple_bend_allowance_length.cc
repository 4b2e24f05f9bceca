#include "partsize/multiple_bend_allowance_length.h"

#include "math/bend_formulas.h"
#include "partsize/running_total.h"
#include "shell/calculator_frame.h"

namespace veldrak {

void MultipleBendAllowanceLength(Console& console) {
  OpenSecondLevel(console,
                  {"                         ╔═══════════════════════════╗",
                   "                         ║  MULITPLE BEND ALLOWANCE  ║",
                   "                         ╚═══════════════════════════╝"},
                  10);
  double T = 0, R = 0, A = 0, BA = 0;
  RunningTotal total;
  RunCalculatorSteps(
      console,
      {
          .prompts = {{16, 9, "    MATERIAL THICKNESS = ", &T}},
          .compute =
              [&] {
                R = A = BA = 0;
                total = {};
                console.ClearWindow();
                RunBendList(
                    console, total,
                    {.distance_column = 4,
                     .distance_prompt = "   DISTANCE TO BEND RADIUS  =  ",
                     .enter_bend =
                         [&] {
                           if (ReadBend(console, BA > 0,
                                        "    INSIDE BEND RADIUS = ",
                                        "  MOVING ANGLE OF BEND =  ", R, A)) {
                             BA = BendAllowance(T, R, A);
                           }
                           return R;
                         },
                     .method = Method::kBendAllowance,
                     .bend = &BA,
                     .show_running =
                         [&] {
                           PrintResult(console, 10, 44,
                                       "ENTERED LENGTH = ###.####", total.D);
                           // A negative last flange shows no lengths to it.
                           if (total.D > 0) {
                             PrintResults(
                                 console,
                                 {{11, 43, "            IBL = ###.####",
                                   total.L},
                                  {12, 43, "            OBL = ###.####",
                                   total.L + BA}});
                           }
                           PrintResults(console,
                                        {{10, 5, "MA = ###.####", A},
                                         {11, 5, " R = ###.####", R},
                                         {12, 5, "BA = ###.####", BA}});
                         }});
                console.ClearWindow();
              },
          .show_results = [&] { ShowThicknessAndLength(console, T, total.L); },
          .sub_menu = PartSizeSubMenu(Redraw::kAfterClear),
          .level = Level::kSecond,
      });
}

}  // namespace veldrak
