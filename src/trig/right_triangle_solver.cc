#include "trig/right_triangle_solver.h"

#include "trig/triangle_screen.h"
#include "trig/triangle_solutions.h"

namespace veldrak {

namespace {

// Right angle at the lower left, upper left, lower right, upper right.
constexpr TriangleDiagram kDiagrams[] = {
    {
        "                      *",
        "                      *   *",
        "                      *  C    * ",
        "                      *           *",
        "                      b               a",
        "                      *                   *",
        "                      *                       *",
        "                      *  90                  B    *",
        "                      *  *  *  *  *   c   *  *  *  *  *",
    },
    {
        "                      *  *  *  *  *   b   *  *  *  *  *",
        "                      *  90                  C    *",
        "                      *                       * ",
        "                      *                   *",
        "                      c               a",
        "                      *           *",
        "                      *  B    *",
        "                      *   *",
        "                      * ",
    },
    {
        "                                                      *",
        "                                                  *   *",
        "                                              *     B *",
        "                                          *           *",
        "                                      a               c",
        "                                  *                   *",
        "                              *                       *",
        "                          *    C                   90 *",
        "                      *  *  *  *  *   b   *  *  *  *  *",
    },
    {
        "                      *  *  *  *  *   c   *  *  *  *  *",
        "                          *     B                  90 *",
        "                              *                       *",
        "                                  *                   *",
        "                                      a               b",
        "                                          *           *",
        "                                              *     C *",
        "                                                  *   *",
        "                                                      *",
    },
};

}  // namespace

void RightTriangleSolver(Console& console, TriangleValues& v,
                         CalculationFailureTrap& trap) {
  const int shown_at_start = trap.shown();
  v.a = v.b = v.c = v.A = v.B = v.C = 0;
  OpenTriangleSolver(console,
                     {"                             ╔══════════════════╗",
                      "                             ║  RIGHT TRIANGLE  ║",
                      "                             ╚══════════════════╝"},
                     29);
  if (!ChooseOrientation(console, kDiagrams)) return;
  OpenPrompts(console);
  int count = ReadSide(console, trap, "    SIDE a = ", v.a);
  count += ReadSide(console, trap, "    SIDE b = ", v.b);
  if (count < 2) count += ReadSide(console, trap, "    SIDE c = ", v.c);
  if (count < 2) {
    console.PrintLine();
    console.PrintLine("   ANGLE A = 90.0000");
    count += ReadAngle(console, trap, "   ANGLE B = ", v.B);
  }
  if (count < 2) count += ReadAngle(console, trap, "   ANGLE C = ", v.C);
  if (count == 2 && SolveRightTriangle(v, trap)) {
    CheckSolvedTriangle(v, true, trap, shown_at_start);
  }
  ShowTriangleResults(console, v, true);
}

}  // namespace veldrak
