#include "partsize/single_bend_allowance_length.h"

#include "frame/calculator_frame.h"
#include "math/bend_formulas.h"
#include "math/running_total.h"
#include "partsize/part_size_texts.h"

namespace veldrak {

void SingleBendAllowanceLength(Console& console) {
  OpenSecondLevel(console,
                  {"                             ╔══════════════════╗",
                   "                             ║  BEND ALLOWANCE  ║",
                   "                             ╚══════════════════╝"},
                  10);
  double T = 0, R = 0, A = 0, BA = 0;
  RunningTotal total;
  RunCalculatorSteps(
      console,
      {
          .prompts = {{14, 9, "    MATERIAL THICKNESS = ", &T},
                      {14, 9, "    INSIDE BEND RADIUS = ", &R},
                      {14, 9, "  MOVING ANGLE OF BEND =  ", &A}},
          .compute =
              [&] {
                A = AdjustedAngle(A);
                BA = BendAllowance(T, R, A);
              },
          .flanges =
              FlangeList{
                  .distance = {.row = 14,
                               .column = 4,
                               .text = " * DISTANCE TO BEND RADIUS  =  ",
                               .entry = Entry::kClearThenEvaluate,
                               .hint = [] { return true; }},
                  .total = &total,
                  .method = Method::kBendAllowance,
                  .bend_value = &BA,
                  .show_running =
                      [&] {
                        PrintResults(
                            console,
                            {{11, 44, "ENTERED LENGTH = ###.####", total.D},
                             {12, 43, "            IBL = ###.####",
                              total.L - BA},
                             {13, 43, "            OBL = ###.####", total.L}});
                      }},
          .show_results =
              [&] {
                PrintResults(console,
                             {{10, 9, "    MATERIAL THICKNESS =  ##.####", T},
                              {11, 9, "    INSIDE BEND RADIUS =  ##.####", R},
                              {12, 9, "     MOVING BEND ANGLE = ###.####", A},
                              {13, 9, "        BEND ALLOWANCE =  ##.####", BA},
                              {15, 9, "      DEVELOPED LENGTH =  ##.####",
                               total.L - BA}});
              },
          .sub_menu = PartSizeSubMenu(),
          .level = Level::kSecond,
      });
}

}  // namespace veldrak
