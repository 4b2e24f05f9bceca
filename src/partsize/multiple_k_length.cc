#include "partsize/multiple_k_length.h"

#include "frame/calculator_frame.h"
#include "math/bend_formulas.h"
#include "math/running_total.h"
#include "partsize/part_size_texts.h"

namespace veldrak {

void MultipleKLength(Console& console) {
  OpenSecondLevel(console,
                  {"                               ╔══════════════╗",
                   "                               ║  MULTIPLE K  ║",
                   "                               ╚══════════════╝"},
                  10);
  double T = 0, R = 0, A = 0, K = 0;
  RunningTotal total;
  RunCalculatorSteps(
      console,
      {
          .prompts = {},  // the thickness comes at the first bend
          .compute = [&] { T = R = A = K = 0; },
          .flanges =
              FlangeList{
                  .distance = {.row = 16,
                               .column = 9,
                               .text = "      DISTANCE TO BEND =  ",
                               .entry = Entry::kClearThenEvaluate},
                  .bend =
                      {// A thickness of 0 is asked again at the next bend.
                       {.row = 16,
                        .column = 9,
                        .text = "    MATERIAL THICKNESS = ",
                        .value = &T,
                        .asked = [&] { return T == 0; }},
                       {.row = 16,
                        .column = 9,
                        .text = "           BEND RADIUS = ",
                        .value = &R,
                        .hint = [&] { return R > 0; }},
                       {.row = 16,
                        .column = 9,
                        .text = "            BEND ANGLE =  ",
                        .value = &A,
                        .asked = [&] { return R != 0; }}},
                  .bend_done =
                      [&] {
                        if (R == 0) return;  // no bend: A and K stay
                        A = AdjustedAngle(A);
                        K = BendKFactor(T, R, A);
                      },
                  .radius = &R,
                  .total = &total,
                  .method = Method::kKFactor,
                  .bend_value = &K,
                  .show_running =
                      [&] {
                        PrintResults(
                            console,
                            {{11, 34, "ENTERED LENGTH = ###.####", total.D},
                             {12, 45, "OML = ###.####", total.L},
                             {13, 45, "IML = ###.####", total.L - K},
                             {11, 65, "A = ###.####", A},
                             {12, 65, "R = ###.####", R},
                             {13, 65, "K = ###.####", K}});
                      }},
          .show_results = [&] { ShowThicknessAndLength(console, T, total.L); },
          .sub_menu = PartSizeSubMenu(),
          .level = Level::kSecond,
      });
}

}  // namespace veldrak
