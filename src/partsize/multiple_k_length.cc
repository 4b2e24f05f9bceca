#include "partsize/multiple_k_length.h"

#include "math/bend_formulas.h"
#include "partsize/running_total.h"
#include "shell/calculator_frame.h"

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
          .compute =
              [&] {
                T = R = A = K = 0;
                total = {};
                console.ClearWindow();
                RunBendList(
                    console, total,
                    {.distance_column = 9,
                     .distance_prompt = "      DISTANCE TO BEND =  ",
                     .enter_bend =
                         [&] {
                           // A thickness of 0 is asked again at the next bend.
                           if (T == 0) {
                             T = PromptStep(console, 16, 9,
                                            "    MATERIAL THICKNESS = ");
                           }
                           if (ReadBend(console, R > 0,
                                        "           BEND RADIUS = ",
                                        "            BEND ANGLE =  ", R, A)) {
                             K = BendKFactor(T, R, A);
                           }
                           return R;
                         },
                     .method = Method::kKFactor,
                     .bend = &K,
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
                         }});
                console.ClearWindow();
              },
          .show_results = [&] { ShowThicknessAndLength(console, T, total.L); },
          .sub_menu = PartSizeSubMenu(),
          .level = Level::kSecond,
      });
}

}  // namespace veldrak
