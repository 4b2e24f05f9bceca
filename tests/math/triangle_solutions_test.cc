#include "math/triangle_solutions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "math/recording_trap.h"
#include "math/triangle_expect.h"

namespace veldrak {
namespace {

using support::ExpectSix;
using support::RecordingTrap;
using support::Six;
using support::Values;
using Messages = std::vector<std::string>;

using support::kCheck;
using support::kDivision;
using support::kIllegal;
using support::kOverflow;

struct ObliqueCase {
  std::string name;
  Six given;
  char answer;  // to the question, where one is asked
  Six expected;
  std::string asked = "";  // the angles the question was about
  Messages messages = {};
};

TEST(ObliqueTriangleDispatchTest, EveryArrangementComesBackUnderItsLabels) {
  const std::vector<ObliqueCase> cases = {
      {"a b c", {7, 5, 6, 0, 0, 0}, 0, {7, 5, 6, 78.4630, 44.4153, 57.1217}},
      {"a b C", {8, 5, 0, 0, 0, 60}, 0, {8, 5, 7, 81.7868, 38.2132, 60}},
      {"b c A", {0, 5, 8, 60, 0, 0}, 0, {7, 5, 8, 60, 38.2132, 81.7868}},
      {"a c B", {7, 0, 8, 0, 60, 0}, 0, {7, 7.5498, 8, 53.4132, 60, 66.5868}},
      {"a b C obtuse",
       {10, 3, 0, 0, 0, 60},
       0,
       {10, 3, 8.8882, 103.0039, 16.9961, 60}},

      {"a b A Y",
       {6, 10, 0, 30, 0, 0},
       'Y',
       {6, 10, 5.3436, 30, 123.5573, 26.4427},
       "B"},
      {"a b A N",
       {6, 10, 0, 30, 0, 0},
       'N',
       {6, 10, 11.9769, 30, 56.4427, 93.5573},
       "B"},
      {"a b B Y",
       {10, 6, 0, 0, 30, 0},
       'Y',
       {10, 6, 5.3436, 123.5573, 30, 26.4427},
       "A"},
      {"a b B N",
       {10, 6, 0, 0, 30, 0},
       'N',
       {10, 6, 11.9769, 56.4427, 30, 93.5573},
       "A"},
      {"a c A Y",
       {6, 0, 10, 30, 0, 0},
       'Y',
       {6, 5.3436, 10, 30, 26.4427, 123.5573},
       "C"},
      {"a c A N",
       {6, 0, 10, 30, 0, 0},
       'N',
       {6, 11.9769, 10, 30, 93.5573, 56.4427},
       "C"},
      {"a c C Y",
       {10, 0, 6, 0, 0, 30},
       'Y',
       {10, 5.3436, 6, 123.5573, 26.4427, 30},
       "A"},
      {"a c C N",
       {10, 0, 6, 0, 0, 30},
       'N',
       {10, 11.9769, 6, 56.4427, 93.5573, 30},
       "A"},
      {"b c B Y",
       {0, 6, 10, 0, 30, 0},
       'Y',
       {5.3436, 6, 10, 26.4427, 30, 123.5573},
       "C"},
      {"b c B N",
       {0, 6, 10, 0, 30, 0},
       'N',
       {11.9769, 6, 10, 93.5573, 30, 56.4427},
       "C"},
      {"b c C Y",
       {0, 10, 6, 0, 0, 30},
       'Y',
       {5.3436, 10, 6, 26.4427, 123.5573, 30},
       "B"},
      {"b c C N",
       {0, 10, 6, 0, 0, 30},
       'N',
       {11.9769, 10, 6, 93.5573, 56.4427, 30},
       "B"},
      // An obtuse known angle leaves only the acute solution.
      {"a b A obtuse Y",
       {10, 6, 0, 100, 0, 0},
       'Y',
       {10, 6, 7.0257, 100, 36.2198, 43.7802},
       "B"},
      {"a b A obtuse N",
       {10, 6, 0, 100, 0, 0},
       'N',
       {10, 6, 7.0257, 100, 36.2198, 43.7802},
       "B"},

      {"a A B", {10, 0, 0, 80, 45, 0}, 0, {10, 7.1802, 8.3179, 80, 45, 55}},
      {"a A C", {10, 0, 0, 80, 0, 55}, 0, {10, 7.1802, 8.3179, 80, 45, 55}},
      {"a B C", {10, 0, 0, 0, 45, 55}, 0, {10, 7.1802, 8.3179, 80, 45, 55}},
      {"b A B", {0, 10, 0, 30, 45, 0}, 0, {7.0711, 10, 13.6603, 30, 45, 105}},
      {"b B C", {0, 10, 0, 0, 45, 105}, 0, {7.0711, 10, 13.6603, 30, 45, 105}},
      {"b A C", {0, 10, 0, 30, 0, 105}, 0, {7.0711, 10, 13.6603, 30, 45, 105}},
      {"c A C", {0, 0, 10, 50, 0, 70}, 0, {8.1521, 9.2160, 10, 50, 60, 70}},
      {"c B C", {0, 0, 10, 0, 60, 70}, 0, {8.1521, 9.2160, 10, 50, 60, 70}},
      {"c A B", {0, 0, 10, 50, 60, 0}, 0, {8.1521, 9.2160, 10, 50, 60, 70}},

      // Failures: the message once for each step that fails or check that
      // rejects, and the values the other steps left.
      {"a too short",
       {5, 10, 0, 60, 0, 0},
       'N',
       {5, 10, 5, 60, 0, 120},
       "B",
       {kIllegal}},
      {"third angle 0",
       {10, 0, 0, 0, 100, 80},
       0,
       {10, 0, 0, 0, 100, 80},
       "",
       {kDivision, kDivision}},
      {"flat", {2, 1, 1, 0, 0, 0}, 0, {2, 1, 1, 0, 0, 180}, "", {kDivision}},
      {"not closing", {5, 1, 1, 0, 0, 0}, 0, {5, 1, 1, 0, 0, 0}, "", {kCheck}},
      {"A 200 N",
       {5, 4, 0, 200, 0, 0},
       'N',
       {5, 4, 0, 200, 0, 0},
       "B",
       {kCheck}},
      // radA and radC are still 0 when side c is worked out: 0 / 0.
      {"A 200 Y",
       {5, 4, 0, 200, 0, 0},
       'Y',
       {5, 4, 0, 200, 0, 0},
       "B",
       {kCheck, kOverflow}},
  };
  for (const ObliqueCase& test : cases) {
    SCOPED_TRACE(test.name);
    TriangleValues v = Values(test.given);
    RecordingTrap trap;
    std::string asked;
    SolveObliqueTriangle(v, trap, [&](char angle) {
      asked += angle;
      return test.answer == 'Y';
    });
    ExpectSix(v, test.expected);
    EXPECT_EQ(asked, test.asked);
    EXPECT_EQ(trap.messages, test.messages);
  }
}

struct RightCase {
  std::string name;
  Six given;  // angle A unused
  Six expected;
  Messages messages = {};
};

TEST(RightTriangleSolutionTest, EveryPairOfKnownValues) {
  const std::vector<RightCase> cases = {
      {"a b", {5, 3, 0, 0, 0, 0}, {5, 3, 4, 0, 36.8699, 53.1301}},
      {"a c", {13, 0, 5, 0, 0, 0}, {13, 12, 5, 0, 67.3801, 22.6199}},
      {"b c", {0, 3, 4, 0, 0, 0}, {5, 3, 4, 0, 36.8699, 53.1301}},
      {"a B", {10, 0, 0, 0, 30, 0}, {10, 5, 8.6603, 0, 30, 60}},
      {"a C", {10, 0, 0, 0, 0, 30}, {10, 8.6603, 5, 0, 60, 30}},
      {"b B", {0, 5, 0, 0, 30, 0}, {10, 5, 8.6603, 0, 30, 60}},
      {"b C", {0, 5, 0, 0, 0, 45}, {7.0711, 5, 5, 0, 45, 45}},
      {"c B", {0, 0, 4, 0, 60, 0}, {8, 6.9282, 4, 0, 60, 30}},
      {"c C", {0, 0, 2, 0, 0, 30}, {4, 3.4641, 2, 0, 60, 30}},
      // A negative angle is not known; C is, and B is worked out anew.
      {"a, B negative, C",
       {10, 0, 0, 0, -30, 45},
       {10, 7.0711, 7.0711, 0, 45, 45}},
      {"B over 90", {10, 0, 0, 0, 120, 0}, {10, 8.6603, -5, 0, 120, -30}},
      {"B C only", {0, 0, 0, 0, 30, 60}, {0, 0, 0, 0, 30, 60}},
      {"equal sides", {3, 3, 0, 0, 0, 0}, {3, 3, 0, 0, 0, 0}, {kCheck}},
      {"leg longer", {4, 0, 5, 0, 0, 0}, {4, 0, 5, 0, 0, 0}, {kCheck}},
      // a² leaves the double range: c stays 0, so does the angle after it.
      {"huge side",
       {1e200, 1, 0, 0, 0, 0},
       {1e200, 1, 0, 0, 0, 90},
       {kOverflow, kDivision}},
      {"huge angle",
       {10, 0, 0, 0, 3e11, 0},
       {10, 0, 0, 0, 3e11, 90 - 3e11},
       {kIllegal, kIllegal}},
  };
  for (const RightCase& test : cases) {
    SCOPED_TRACE(test.name);
    TriangleValues v = Values(test.given);
    RecordingTrap trap;
    SolveRightTriangle(v, trap);
    ExpectSix(v, test.expected);
    EXPECT_EQ(trap.messages, test.messages);
  }
}

}  // namespace
}  // namespace veldrak
