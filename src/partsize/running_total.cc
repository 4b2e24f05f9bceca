#include "partsize/running_total.h"

#include "math/bend_formulas.h"

namespace veldrak {

void RunDistanceList(Console& console, RunningTotal& total,
                     const DistanceList& list) {
  for (;;) {
    console.ClearWindow();
    if (total.L > 0) list.show_running();
    if (list.hint_always || total.L > 0) {
      console.Locate(16, 10);
      console.PrintLine(kResultHint);
    }
    const double D = ReadClearEvaluate(console, 14, list.column, list.prompt);
    if (D == 0) return total.EndWithOneBend(list.method, list.bend);
    total.Add(list.method, D, list.bend);
  }
}

void RunBendList(Console& console, RunningTotal& total, const BendList& list) {
  for (;;) {
    if (total.L != 0) {
      const double R = list.enter_bend();
      console.ClearWindow();
      if (total.L > 0) {
        list.show_running();
        if (R == 0) return;
      }
    }
    const double D = ReadClearEvaluate(console, 16, list.distance_column,
                                       list.distance_prompt);
    if (D == 0) return total.End();
    total.Add(list.method, D, *list.bend);
  }
}

bool ReadBend(Console& console, bool hint, std::string_view radius_prompt,
              std::string_view angle_prompt, double& R, double& A) {
  console.ClearWindow();
  console.Locate(18, 10);
  if (hint) console.PrintLine(kResultHint);
  console.Locate(16, 9);
  R = ReadEntry(console, radius_prompt);
  if (R == 0) return false;
  A = PromptStep(console, 16, 9, angle_prompt);
  console.ClearWindow();
  A = AdjustedAngle(A);
  return true;
}

void ShowThicknessAndLength(Console& console, double T, double L) {
  PrintResults(console, {{13, 9, "    MATERIAL THICKNESS =  ##.####", T},
                         {15, 9, "      DEVELOPED LENGTH =  ##.####", L}});
}

SubMenu PartSizeSubMenu(Redraw after_other_key) {
  return {.row = 19,
          .column = 9,
          .lines = {"           ╔═══════════════ SUB MENU ════════════════╗",
                    "           ║       <1>    Restart                    ║",
                    "           ║     <ENTER>  EXIT TO PART SIZE MENU     ║",
                    "           ╚═════════════════════════════════════════╝"},
          .park_column = 3,
          .restarts = {{"1", 0}},
          .after_other_key = after_other_key};
}

}  // namespace veldrak
