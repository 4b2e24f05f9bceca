#include "bend/k_factor_calculator.h"

#include "frame/calculator_frame.h"
#include "math/bend_formulas.h"

namespace veldrak {

namespace {

void ShowResults(Console& console, double T, double R, double A,
                 const KFactorBend& bend) {
  PrintResult(console, 8, 9, "    MATERIAL THICKNESS =  ##.####", T);
  PrintResult(console, 9, 9, "           BEND RADIUS =  ##.####", R);
  PrintResult(console, 10, 9, "            BEND ANGLE = ###.####", A);
  // Row 12 carries up to three items; each later picture's leading blanks
  // cover only the blanks of the one before.
  if (A > 90) {
    PrintResult(console, 12, 21,
                "                                      X-(R+T) = #.####",
                bend.XR);
  }
  if (A != 90) {
    PrintResult(console, 12, 9,
                "                                     X = #.####", bend.X);
    PrintResult(console, 13, 9,
                "                                     Z = #.####", bend.Z);
  }
  PrintResult(console, 12, 9, "              K-FACTOR =  ##.####", bend.K);
}

}  // namespace

void KFactorCalculator(Console& console) {
  OpenFirstLevel(console,
                 {"                          ╔═════════════════════════╗",
                  "                          ║   K-FACTOR CALCULATOR   ║",
                  "                          ╚═════════════════════════╝"});
  double T = 0, R = 0, A = 0;
  KFactorBend bend;
  RunCalculatorSteps(
      console,
      {
          .prompts = {{8, 9, "    MATERIAL THICKNESS = ", &T},
                      {8, 9, "           BEND RADIUS = ", &R},
                      {8, 9, "            BEND ANGLE =  ", &A}},
          .compute =
              [&] {
                A = AdjustedAngle(A);
                // At 180 degrees and more there is no bend to speak of: all
                // zeros, never the values of an earlier bend.
                bend = A >= 180 ? KFactorBend{} : KFactorBendValues(T, R, A);
              },
          .show_results = [&] { ShowResults(console, T, R, A, bend); },
          .clear = Clear::kBeforeCompute,
          .sub_menu =
              {.row = 17,
               .column = 9,
               .lines =
                   {"           ╔═══════════════ SUB MENU ════════════════╗",
                    "           ║    <1>    New Angle                     ║",
                    "           ║    <2>    New Radius & Angle            ║",
                    "           ║    <3>    New Material, Radius & Angle  ║",
                    "           ║  <ENTER>  EXIT TO MAIN MENU             ║",
                    "           ╚═════════════════════════════════════════╝"},
               .park_column = 3,
               .restarts = {{"1", 2}, {"2", 1}, {"3", 0}}},
      });
}

}  // namespace veldrak
