#include "trig/oblique_triangle_solver.h"

#include <string>

#include "trig/triangle_screen.h"
#include "trig/triangle_solutions.h"

namespace veldrak {

namespace {

// Apex A at the top; the same turned by 180 degrees.
constexpr TriangleDiagram kDiagrams[] = {
    {
        "                                       *",
        "                                     *   *",
        "                                   *   A   * ",
        "                                 *           *",
        "                               c               b",
        "                             *                   *",
        "                           *                       *",
        "                         *   B                   C   *",
        "                       *  *  *  *  *   a   *  *  *  *  *",
    },
    {
        "                       *  *  *  *  *   a   *  *  *  *  *",
        "                         *   C                   B   *",
        "                           *                       *",
        "                             *                   *",
        "                               b               c",
        "                                 *           *",
        "                                   *   A   *",
        "                                     *   *",
        "                                       *",
    },
};

// Capital Y or N only; every other key rings and asks again.
bool AskIsObtuse(Console& console, char angle) {
  const std::string question = std::string("   IS ANGLE ") + angle +
                               " GREATER THAN 90 DEGREES?.....(Y) OR (N)";
  for (;;) {
    console.Locate(21, 15);
    console.PrintLine(question);
    const std::string key = console.WaitKey();
    if (key == "Y") return true;
    if (key == "N") return false;
    console.Beep();
  }
}

// The prompts up to the third known value; true when the triangle is to be
// solved.
bool EnterObliqueTriangle(Console& console, TriangleValues& v,
                          CalculationFailureTrap& trap) {
  OpenPrompts(console);
  int count = ReadSide(console, trap, "    SIDE a = ", v.a);
  count += ReadSide(console, trap, "    SIDE b = ", v.b);
  count += ReadSide(console, trap, "    SIDE c = ", v.c);
  if (count == 3) return true;
  console.PrintLine();
  count += ReadAngle(console, trap, "   ANGLE A = ", v.A);
  if (count == 3) return true;
  count += ReadAngle(console, trap, "   ANGLE B = ", v.B);
  if (count == 3) return true;
  count += ReadAngle(console, trap, "   ANGLE C = ", v.C);
  // Three angles fix no size. A negative angle can bring every entry to a
  // sum of 0, which also leaves the entries as they are.
  if (count == 3 && v.a + v.b + v.c == 0) count = 2;
  if (v.A + v.B + v.C + v.a + v.b + v.c == 0) return false;
  return count == 3;
}

}  // namespace

void ObliqueTriangleSolver(Console& console, TriangleValues& v,
                           CalculationFailureTrap& trap) {
  const int shown_at_start = trap.shown();
  v = TriangleValues{};
  OpenTriangleSolver(console,
                     {"                             ╔════════════════════╗",
                      "                             ║  OBLIQUE TRIANGLE  ║",
                      "                             ╚════════════════════╝"},
                     30);
  if (!ChooseOrientation(console, kDiagrams)) return;
  if (EnterObliqueTriangle(console, v, trap)) {
    SolveObliqueTriangle(
        v, trap, [&](char angle) { return AskIsObtuse(console, angle); });
    CheckSolvedTriangle(v, false, trap, shown_at_start);
  }
  ShowTriangleResults(console, v, false);
}

}  // namespace veldrak
