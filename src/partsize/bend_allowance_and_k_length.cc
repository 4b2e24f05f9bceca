#include "partsize/bend_allowance_and_k_length.h"

#include "frame/calculator_frame.h"
#include "math/bend_formulas.h"
#include "math/running_total.h"
#include "partsize/part_size_texts.h"

namespace veldrak {

namespace {

enum class Step { kNone, kKFactor, kBendAllowance };

struct Calculation {
  RunningTotal total;
  double D = 0;
  double Rk = 0, A = 0, K = 0;
  double Rb = 0, MA = 0, BA = 0;
  Step step = Step::kNone;
  // Whether the latest step began a part: set from the total before each
  // step (0 when that was 0, 1 when positive, kept when negative). It only
  // rings the bell after a first bend allowance step.
  int first_step_flag = 0;

  void Begin(Step kind) {
    if (total.L == 0) first_step_flag = 0;
    if (total.L > 0) first_step_flag = 1;
    step = kind;
  }
};

// The latest step's values, always reckoned from the total.
void ShowRunningValues(Console& console, const Calculation& c) {
  const RunningTotal& t = c.total;
  if (c.step == Step::kKFactor) {
    PrintResults(console, {{10, 42, "LENGTH = ###.####", t.D},
                           {12, 45, "OML = ###.####", t.L + c.K},
                           {13, 45, "IML = ###.####", t.L},
                           {11, 65, "A = ###.####", c.A},
                           {12, 65, "R = ###.####", c.Rk},
                           {13, 65, "K = ###.####", c.K}});
  } else if (c.step == Step::kBendAllowance) {
    if (c.first_step_flag == 0) console.Beep();
    PrintResults(console, {{10, 42, "LENGTH = ###.####", t.D},
                           {12, 45, "OBL = ###.####", t.L},
                           {13, 45, "IBL = ###.####", t.L - c.BA},
                           {11, 65, "MA = ###.####", c.MA},
                           {12, 65, " R = ###.####", c.Rb},
                           {13, 65, "BA = ###.####", c.BA}});
  }
}

}  // namespace

void BendAllowanceAndKLength(Console& console) {
  OpenSecondLevel(console,
                  {"                       ╔═══════════════════════════════╗",
                   "                       ║  BEND ALLOWANCE AND K-FACTOR  ║",
                   "                       ╚═══════════════════════════════╝"},
                  10);
  double T = 0;
  Calculation c;
  RunCalculatorSteps(
      console,
      {
          .prompts = {{16, 9, "    MATERIAL THICKNESS = ", &T}},
          .compute = [&] { c = {}; },
          .flange_choice =
              FlangeChoice{
                  .draw =
                      [&] {
                        ShowRunningValues(console, c);
                        PrintBox(
                            console, 18, 9,
                            {"           ╔═══════════════ SUB MENU ════════════════╗",
                             "           ║    <1>    K-Factor                      ║",
                             "           ║    <2>    Bend Allowance                ║",
                             "           ║  <ENTER>  Calculate Part Size           ║",
                             "           ╚═════════════════════════════════════════╝"});
                        console.Locate(24, 9);
                        console.PrintLine(
                            "       CHOOSE NEXT TYPE OF CALCULATION: <1>, <2> "
                            "OR <ENTER>");
                      },
                  // A warning of the K-factor distance stays on screen
                  // during its radius prompt.
                  .kinds = {{"1",
                             {{16, 9, "      DISTANCE TO BEND =  ", &c.D,
                               Entry::kClearThenEvaluate},
                              {16, 9, "           BEND RADIUS = ", &c.Rk,
                               Entry::kOnScreen},
                              {16, 9, "            BEND ANGLE =  ", &c.A}},
                             [&] {
                               c.A = AdjustedAngle(c.A);
                               c.Begin(Step::kKFactor);
                               c.K = BendKFactor(T, c.Rk, c.A);
                               c.total.Add(Method::kKFactor, c.D, c.K);
                             }},
                            {"2",
                             {{16, 4, "   DISTANCE TO BEND RADIUS  =  ", &c.D,
                               Entry::kClearThenEvaluate},
                              {16, 9, "    INSIDE BEND RADIUS = ", &c.Rb},
                              {16, 9, "  MOVING ANGLE OF BEND =  ", &c.MA}},
                             [&] {
                               c.MA = AdjustedAngle(c.MA);
                               c.Begin(Step::kBendAllowance);
                               c.BA = BendAllowance(T, c.Rb, c.MA);
                               c.total.Add(Method::kBendAllowance, c.D, c.BA);
                             }}},
                  .end = {16, 9, "       DISTANCE TO END =  ", &c.D,
                          Entry::kClearThenEvaluate},
                  .end_done = [&] { c.total.AddEnd(c.D); }},
          .show_results =
              [&] { ShowThicknessAndLength(console, T, c.total.L); },
          // The results go over what the last entry left: a warning stays.
          .clear = Clear::kNone,
          .sub_menu = PartSizeSubMenu(),
          .level = Level::kSecond,
      });
}

}  // namespace veldrak
