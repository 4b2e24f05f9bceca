#include "utilities/perforated_open_area.h"

#include <string_view>

#include "frame/calculator_frame.h"
#include "math/utility_formulas.h"

namespace veldrak {

namespace {

enum class Pattern { kSquare, kStaggered };

// A refused entry: the bell, then its message alone in the window.
void Refuse(Console& console, int row, int column, std::string_view text) {
  console.Beep();
  console.ClearWindow();
  console.Locate(row, column);
  console.PrintLine(text);
}

void ShowSquareOpenArea(Console& console, double D, double S) {
  console.ClearWindow();
  console.PrintUsing("                     HOLE DIAMETER = ##.####", D);
  console.PrintLine();
  console.PrintUsing("            DISTANCE BETWEEN HOLES = ##.####", S);
  for (int i = 0; i < 4; ++i) console.PrintLine();
  console.PrintUsing("                         OPEN AREA = ##.##",
                     SquareOpenArea(D, S), false);
  console.PrintLine("%");
}

void ShowStaggeredOpenArea(Console& console, double D, double S) {
  // The entries stay on screen as typed; the result goes under them.
  console.SetTextWindow(18, 25);
  console.PrintUsing("                         OPEN AREA = ###.##",
                     StaggeredOpenArea(D, S), false);
  console.PrintLine("%");
}

// The two entries and the open area, or the first check they fail.
void EnterPattern(Console& console, Pattern pattern) {
  const double D = ReadEntry(console, "                     HOLE DIAMETER = ");
  if (D <= 0) {
    Refuse(console, 12, 25, "DIAMETER MUST BE GREATER THAN ZERO");
    return;
  }
  console.PrintLine();
  const double S = ReadEntry(console, "            DISTANCE BETWEEN HOLES = ");
  if (S <= 0) {
    Refuse(console, 12, 25, "DISTANCE MUST BE GREATER THAN ZERO");
    return;
  }
  if (S <= D) {  // holes that only touch still leave no web between them
    Refuse(console, 12, 31, "--- HOLES OVERLAP ---");
    console.Locate(14, 32);
    console.PrintLine("CALCULATIONS ABORTED ");
    return;
  }
  if (pattern == Pattern::kSquare) {
    ShowSquareOpenArea(console, D, S);
  } else {
    ShowStaggeredOpenArea(console, D, S);
  }
}

void PatternArea(Console& console, Pattern pattern, TextLines title) {
  OpenSecondLevel(console, title, 12);
  console.ClearWindow();
  EnterPattern(console, pattern);
  PressAnyKeyToContinue(console);
  LeaveSecondLevel(console);
}

}  // namespace

void PerforatedOpenArea(Console& console) {
  OpenFirstLevel(console,
                 {"                          ╔══════════════════════════╗",
                  "                          ║   PERFORATED OPEN AREA   ║",
                  "                          ╚══════════════════════════╝"});
  constexpr std::string_view kEmptyBoxLine =
      "                     ║                                     ║";
  RunSelectionMenu(
      console,
      [&] {
        console.PrintLine();
        PrintLines(
            console,
            {"                               ╔═════════════════╗",
             "                     ╔═════════╣ TYPE OF PATTERN ╠═════════╗",
             "                     ║         ╚═════════════════╝         ║",
             kEmptyBoxLine,
             "                     ║        <1>    Square                ║",
             "                     ║        <2>    Staggered             ║",
             kEmptyBoxLine,
             "                     ║      <ENTER>  EXIT TO MAIN MENU     ║",
             kEmptyBoxLine,
             "                     ╚═════════════════════════════════════╝"});
        ParkCursor(console, 3);
      },
      {{"1", SquarePatternArea}, {"2", StaggeredPatternArea}});
}

void SquarePatternArea(Console& console) {
  PatternArea(console, Pattern::kSquare,
              {"                              ╔══════════════════╗",
               "                              ║  SQUARE PATTERN  ║",
               "                              ╚══════════════════╝"});
}

void StaggeredPatternArea(Console& console) {
  PatternArea(console, Pattern::kStaggered,
              {"                             ╔═════════════════════╗",
               "                             ║  STAGGERED PATTERN  ║",
               "                             ╚═════════════════════╝"});
}

}  // namespace veldrak
