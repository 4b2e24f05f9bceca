#include "trig/triangle_screen.h"

#include <cstddef>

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
  bool chosen = false;
  ChooseKey(console, {.draw =
                          [&] {
                            console.SetTextWindow(8, 17);
                            console.ClearWindow();
                            for (std::string_view line : diagrams[shown]) {
                              console.PrintLine(line);
                            }
                          },
                      .actions = {{" ",
                                   [&] {
                                     shown = (shown + 1) % diagrams.size();
                                     return Then::kStay;
                                   }},
                                  {keys::kEnter,
                                   [&] {
                                     chosen = true;
                                     return Then::kLeave;
                                   }},
                                  {keys::kEsc,
                                   [&] {
                                     LeaveSecondLevel(console);
                                     return Then::kLeave;
                                   }}},
                      .after_other_key = Redraw::kNone});
  return chosen;
}

void OpenPrompts(Console& console) {
  console.SetTextWindow(18, 25);
  console.ClearWindow();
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
