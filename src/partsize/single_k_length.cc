#include "partsize/single_k_length.h"

#include "frame/calculator_frame.h"
#include "math/bend_formulas.h"
#include "math/running_total.h"

namespace veldrak {

void SingleKLength(Console& console) {
  OpenSecondLevel(console,
                  {"                                ╔════════════╗",
                   "                                ║  SINGLE K  ║",
                   "                                ╚════════════╝"},
                  10);
  double T = 0, R = 0, A = 0, K = 0;
  RunningTotal total;
  RunCalculatorSteps(
      console,
      {
          .prompts = {{14, 9, "    MATERIAL THICKNESS = ", &T},
                      {14, 9, "           BEND RADIUS = ", &R},
                      {14, 9, "            BEND ANGLE =  ", &A}},
          .compute =
              [&] {
                A = AdjustedAngle(A);
                K = BendKFactor(T, R, A);
              },
          .flanges =
              FlangeList{.distance = {.row = 14,
                                      .column = 9,
                                      .text = "      DISTANCE TO BEND =  ",
                                      .entry = Entry::kClearThenEvaluate,
                                      .hint = [&] { return total.L > 0; }},
                         .total = &total,
                         .method = Method::kKFactor,
                         .bend_value = &K,
                         .show_running =
                             [&] {
                               PrintResults(
                                   console,
                                   {{10, 42, "LENGTH = ###.####", total.D},
                                    {12, 45, "OML = ###.####", total.L + K},
                                    {13, 45, "IML = ###.####", total.L}});
                             }},
          .show_results =
              [&] {
                PrintResults(console,
                             {{10, 9, "    MATERIAL THICKNESS =  ##.####", T},
                              {11, 9, "           BEND RADIUS =  ##.####", R},
                              {12, 9, "            BEND ANGLE = ###.####", A},
                              {13, 9, "              K-FACTOR =  ##.####", K},
                              {15, 9, "      DEVELOPED LENGTH =  ##.####",
                               total.L + K}});
              },
          // One column narrower than the other part size SUB MENUs.
          .sub_menu =
              {.row = 19,
               .column = 9,
               .lines =
                   {"           ╔═══════════════ SUB MENU ═══════════════╗",
                    "           ║       <1>    Restart                   ║",
                    "           ║     <ENTER>  EXIT TO PART SIZE MENU    ║",
                    "           ╚════════════════════════════════════════╝"},
               .park_column = 3,
               .restarts = {{"1", 0}}},
          .level = Level::kSecond,
      });
}

}  // namespace veldrak
