#include "utilities/perforated_open_area.h"

#include <cmath>

#include "shell/calculator_frame.h"
#include "shell/shop_math.h"

namespace veldrak {

namespace {

// 60 degrees in the shop's radians.
constexpr double kSixtyDegrees = 1.0471975511963334;

double HoleArea(double D) { return D * D * kShopPi / 4; }

enum class Pattern { kSquare, kStaggered };

void PatternArea(Console& console, Pattern pattern, TextLines title) {
  OpenSecondLevel(console, title, 12);
  console.ClearWindow();
  const double D = ReadEntry(console, "                     HOLE DIAMETER = ");
  if (D <= 0) {
    console.Beep();
    console.ClearWindow();
    console.Locate(12, 25);
    console.PrintLine("DIAMETER MUST BE GREATER THAN ZERO");
  } else {
    console.PrintLine();
    const double S =
        ReadEntry(console, "            DISTANCE BETWEEN HOLES = ");
    if (S <= 0) {
      console.Beep();
      console.ClearWindow();
      console.Locate(12, 25);
      console.PrintLine("DISTANCE MUST BE GREATER THAN ZERO");
    } else if (S <= D) {
      // Holes that only touch still leave no web between them.
      console.Beep();
      console.ClearWindow();
      console.Locate(12, 31);
      console.PrintLine("--- HOLES OVERLAP ---");
      console.Locate(14, 32);
      console.PrintLine("CALCULATIONS ABORTED ");
    } else if (pattern == Pattern::kSquare) {
      console.ClearWindow();
      console.PrintUsing("                     HOLE DIAMETER = ##.####", D);
      console.PrintLine();
      console.PrintUsing("            DISTANCE BETWEEN HOLES = ##.####", S);
      for (int i = 0; i < 4; ++i) console.PrintLine();
      console.PrintUsing("                         OPEN AREA = ##.##",
                         SquareOpenArea(D, S), false);
      console.PrintLine("%");
    } else {
      // The entries stay on screen as typed; the result goes under them.
      console.SetTextWindow(18, 25);
      console.PrintUsing("                         OPEN AREA = ###.##",
                         StaggeredOpenArea(D, S), false);
      console.PrintLine("%");
    }
  }
  PressAnyKeyToContinue(console);
  LeaveSecondLevel(console);
}

}  // namespace

double SquareOpenArea(double D, double S) {
  return HoleArea(D) / (S * S) * 100;
}

double StaggeredOpenArea(double D, double S) {
  const double b = HoleArea(D) * 2;
  const double p = std::sin(kSixtyDegrees) * S;
  const double c = p * 2 * S;
  return b / c * 100;
}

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
        for (
            std::string_view line : TextLines{
                "                               ╔═════════════════╗",
                "                     ╔═════════╣ TYPE OF PATTERN ╠═════════╗",
                "                     ║         ╚═════════════════╝         ║",
                kEmptyBoxLine,
                "                     ║        <1>    Square                ║",
                "                     ║        <2>    Staggered             ║",
                kEmptyBoxLine,
                "                     ║      <ENTER>  EXIT TO MAIN MENU     ║",
                kEmptyBoxLine,
                "                     ╚═════════════════════════════════════╝"}) {
          console.PrintLine(line);
        }
        console.Locate(24, 3);
        console.PrintLine();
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
