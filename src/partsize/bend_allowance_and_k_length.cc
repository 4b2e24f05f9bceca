#include "partsize/bend_allowance_and_k_length.h"

#include <string>
#include <string_view>

#include "console/keys.h"
#include "math/bend_formulas.h"
#include "partsize/running_total.h"
#include "shell/calculator_frame.h"

namespace veldrak {

namespace {

enum class Step { kNone, kKFactor, kBendAllowance };

struct Calculation {
  double T = 0;
  RunningTotal total;
  double Rk = 0, A = 0, K = 0;
  double Rb = 0, MA = 0, BA = 0;
  Step step = Step::kNone;
  // Whether the latest step began a part: set from the total before each
  // step (0 when that was 0, 1 when positive, kept when negative). It only
  // rings the bell after a first bend allowance step.
  int first_step_flag = 0;

  void NoteTotalBeforeStep() {
    if (total.L == 0) first_step_flag = 0;
    if (total.L > 0) first_step_flag = 1;
  }
};

// The prompts of one kind of step.
struct StepPrompts {
  Step step;
  int distance_column;
  std::string_view distance, radius, angle;
};

constexpr StepPrompts kKFactorStep = {
    Step::kKFactor, 9, "      DISTANCE TO BEND =  ",
    "           BEND RADIUS = ", "            BEND ANGLE =  "};
constexpr StepPrompts kBendAllowanceStep = {
    Step::kBendAllowance, 4, "   DISTANCE TO BEND RADIUS  =  ",
    "    INSIDE BEND RADIUS = ", "  MOVING ANGLE OF BEND =  "};

// Distance, radius and angle of one step, then the step added to the
// total. A warning of the K-factor step's distance stays on screen during
// its radius prompt.
void ReadStep(Console& console, Calculation& c, const StepPrompts& prompts,
              double& R, double& A) {
  const bool k_factor = prompts.step == Step::kKFactor;
  console.ClearWindow();
  const double D =
      ReadClearEvaluate(console, 16, prompts.distance_column, prompts.distance);
  if (!k_factor) console.ClearWindow();
  console.Locate(16, 9);
  R = ReadEntry(console, prompts.radius);
  console.ClearWindow();
  console.Locate(16, 9);
  A = AdjustedAngle(ReadEntry(console, prompts.angle));
  console.ClearWindow();
  c.NoteTotalBeforeStep();
  c.step = prompts.step;
  if (k_factor) {
    c.K = BendKFactor(c.T, R, A);
    c.total.Add(Method::kKFactor, D, c.K);
  } else {
    c.BA = BendAllowance(c.T, R, A);
    c.total.Add(Method::kBendAllowance, D, c.BA);
  }
}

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

// The choice screen between steps until ENTER (true) or ESC (false).
bool RunSteps(Console& console, Calculation& c) {
  const MenuChoice steps[] = {
      {"1", [&](Console&) { ReadStep(console, c, kKFactorStep, c.Rk, c.A); }},
      {"2", [&](Console&) {
         ReadStep(console, c, kBendAllowanceStep, c.Rb, c.MA);
       }}};
  for (;;) {
    console.ClearWindow();
    ShowRunningValues(console, c);
    PrintBox(console, 18, 9,
             {"           ╔═══════════════ SUB MENU ════════════════╗",
              "           ║    <1>    K-Factor                      ║",
              "           ║    <2>    Bend Allowance                ║",
              "           ║  <ENTER>  Calculate Part Size           ║",
              "           ╚═════════════════════════════════════════╝"});
    console.Locate(24, 9);
    console.PrintLine(
        "       CHOOSE NEXT TYPE OF CALCULATION: <1>, <2> OR <ENTER>");
    const std::string key = console.WaitKey();
    if (key == keys::kEnter) return true;
    if (key == keys::kEsc) return false;
    RunChoiceOrBeep(console, key, steps);
  }
}

}  // namespace

void BendAllowanceAndKLength(Console& console) {
  OpenSecondLevel(console,
                  {"                       ╔═══════════════════════════════╗",
                   "                       ║  BEND ALLOWANCE AND K-FACTOR  ║",
                   "                       ╚═══════════════════════════════╝"},
                  10);
  Calculation c;
  do {
    c = {};
    c.T = PromptStep(console, 16, 9, "    MATERIAL THICKNESS = ");
    if (!RunSteps(console, c)) {
      LeaveSecondLevel(console);
      return;
    }
    console.ClearWindow();
    c.total.L +=
        ReadClearEvaluate(console, 16, 9, "       DISTANCE TO END =  ");
    // The results go over what the last entry left: a warning stays.
  } while (RunSubMenu(
      console, [&] { ShowThicknessAndLength(console, c.T, c.total.L); },
      PartSizeSubMenu(), Level::kSecond));
}

}  // namespace veldrak
