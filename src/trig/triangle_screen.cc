#include "trig/triangle_screen.h"

#include <cstddef>
#include <string>

#include "console/keys.h"

namespace veldrak {

void OpenTriangleSolver(Console& console, TextLines title, int hint_column) {
  OpenSecondLevel(console, title, 18);
  PrintBox(console, 20, hint_column, {"Hit the <SPACE> bar"});
  PrintBox(console, 21, hint_column - 8,
           {"for appropriate triangle orientation"});
  PrintBox(console, 23, hint_column - 4, {"Press <ENTER> key to proceed"});
}

bool ChooseOrientation(Console& console,
                       std::span<const TriangleDiagram> diagrams) {
  std::size_t shown = 0;
  for (;;) {
    console.SetTextWindow(8, 17);
    console.ClearWindow();
    for (std::string_view line : diagrams[shown]) console.PrintLine(line);
    for (;;) {
      const std::string key = console.WaitKey();
      if (key == " ") {
        shown = (shown + 1) % diagrams.size();
        break;
      }
      if (key == keys::kEnter) return true;
      if (key == keys::kEsc) {
        LeaveSecondLevel(console);
        return false;
      }
      console.Beep();
    }
  }
}

void OpenPrompts(Console& console) {
  console.SetTextWindow(18, 25);
  console.ClearWindow();
}

bool ReadSide(Console& console, CalculationFailureTrap& trap,
              std::string_view prompt, double& side) {
  trap.Step(side, [&] { return ReadEntry(console, prompt); });
  if (side < 0) side = -side;
  return side > 0;
}

bool ReadAngle(Console& console, CalculationFailureTrap& trap,
               std::string_view prompt, double& angle) {
  trap.Step(angle, [&] { return ReadEntry(console, prompt); });
  return angle > 0;
}

void CheckSolvedTriangle(const TriangleValues& v, bool right_angle_at_A,
                         CalculationFailureTrap& trap, int shown_at_start) {
  if (trap.shown() != shown_at_start) return;
  const auto strictly_within = [](double x, double limit) {
    return x > 0 && x < limit;
  };
  const bool sides = v.a > 0 && v.b > 0 && v.c > 0;
  const bool angles = right_angle_at_A
                          ? strictly_within(v.B, 90) && strictly_within(v.C, 90)
                          : strictly_within(v.A, 180) &&
                                strictly_within(v.B, 180) &&
                                strictly_within(v.C, 180);
  if (!sides || !angles) trap.NotATriangle();
}

void ShowTriangleResults(Console& console, const TriangleValues& v,
                         bool right_angle_at_A) {
  console.ClearWindow();
  console.PrintUsing("                   SIDE a = ###.####", v.a, false);
  if (right_angle_at_A) {
    console.PrintLine("   ANGLE A =  90.0000");
  } else {
    console.PrintUsing("   ANGLE A = ###.####", v.A);
  }
  console.PrintUsing("                   SIDE b = ###.####", v.b, false);
  console.PrintUsing("   ANGLE B = ###.####", v.B);
  console.PrintUsing("                   SIDE c = ###.####", v.c, false);
  console.PrintUsing("   ANGLE C = ###.####", v.C);
  PressAnyKeyToContinue(console);
  LeaveSecondLevel(console);
}

}  // namespace veldrak
