#include "partsize/multiple_bend_allowance_length.h"

#include "frame/calculator_frame.h"
#include "math/bend_formulas.h"
#include "math/running_total.h"
#include "partsize/part_size_texts.h"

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
          .compute = [&] { R = A = BA = 0; },
          .flanges =
              FlangeList{
                  .distance = {.row = 16,
                               .column = 4,
                               .text = "   DISTANCE TO BEND RADIUS  =  ",
                               .entry = Entry::kClearThenEvaluate},
                  .bend = {{.row = 16,
                            .column = 9,
                            .text = "    INSIDE BEND RADIUS = ",
                            .value = &R,
                            .hint = [&] { return BA > 0; }},
                           {.row = 16,
                            .column = 9,
                            .text = "  MOVING ANGLE OF BEND =  ",
                            .value = &A,
                            .asked = [&] { return R != 0; }}},
                  .bend_done =
                      [&] {
                        if (R == 0) return;  // no bend: A and BA stay
                        A = AdjustedAngle(A);
                        BA = BendAllowance(T, R, A);
                      },
                  .radius = &R,
                  .total = &total,
                  .method = Method::kBendAllowance,
                  .bend_value = &BA,
                  .show_running =
                      [&] {
                        PrintResult(console, 10, 44,
                                    "ENTERED LENGTH = ###.####", total.D);
                        // A negative last flange shows no lengths to it.
                        if (total.D > 0) {
                          PrintResults(
                              console,
                              {{11, 43, "            IBL = ###.####", total.L},
                               {12, 43, "            OBL = ###.####",
                                total.L + BA}});
                        }
                        PrintResults(console, {{10, 5, "MA = ###.####", A},
                                               {11, 5, " R = ###.####", R},
                                               {12, 5, "BA = ###.####", BA}});
                      }},
          .show_results = [&] { ShowThicknessAndLength(console, T, total.L); },
          .sub_menu = PartSizeSubMenu(Redraw::kAfterClear),
          .level = Level::kSecond,
      });
}

}  // namespace veldrak
