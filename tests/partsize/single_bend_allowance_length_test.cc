#include "partsize/single_bend_allowance_length.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "partsize/part_size_screens.h"

namespace veldrak {
namespace {

using support::At;
using support::Block;
using support::ExpectRows;
using support::ExpectScreen;
using support::kPartSizeSubMenu;
using support::Merged;
using support::PartSizeScreenTest;
using support::Rows;
using support::Value;

const Rows kTitles = Merged(
    support::kPartSizeTitle,
    Block(5, {At(30, "╔══════════════════╗"), At(30, "║  BEND ALLOWANCE  ║"),
              At(30, "╚══════════════════╝")}));
// The prompt and the hint, on every distance screen.
const Rows kDistanceScreen =
    Merged(kTitles, {{14, At(4, " * DISTANCE TO BEND RADIUS  =  ")},
                     {16, At(10, "OR PRESS <ENTER> FOR RESULT")}});

Rows Running(std::string_view D, std::string_view ibl, std::string_view obl) {
  return Merged(kDistanceScreen, {{11, Value(44, "ENTERED LENGTH = ", D)},
                                  {12, Value(43, "            IBL = ", ibl)},
                                  {13, Value(43, "            OBL = ", obl)}});
}

using SingleBendAllowanceLengthTest = PartSizeScreenTest;

TEST_F(SingleBendAllowanceLengthTest, RunningValuesResultsRestartAndLeave) {
  terminal_.Mark("thickness").Line("0.06").Mark("radius").Line("0.06");
  terminal_.Mark("angle").Line("90").Mark("first distance").Line("2");
  terminal_.Mark("after 2").Line("3").Mark("after 3").Enter();
  terminal_.Mark("results").Type("x").Mark("after wrong key").Type("1");
  terminal_.Line("0.06").Line("0.06").Line("90").Line("2").Line("3").Enter();
  terminal_.Mark("results again").Esc();

  SingleBendAllowanceLength(console_);

  ExpectScreen(terminal_.At("thickness"),
               Merged(kTitles, {{14, At(9, "    MATERIAL THICKNESS = ")}}));
  ExpectScreen(terminal_.At("radius"),
               Merged(kTitles, {{14, At(9, "    INSIDE BEND RADIUS = ")}}));
  ExpectScreen(terminal_.At("angle"),
               Merged(kTitles, {{14, At(9, "  MOVING ANGLE OF BEND =  ")}}));
  // The hint from the first distance on; running values once positive.
  ExpectScreen(terminal_.At("first distance"), kDistanceScreen);
  ExpectScreen(terminal_.At("after 2"),
               Running("  2.0000", "  2.0000", "  2.1364"));
  ExpectScreen(terminal_.At("after 3"),
               Running("  3.0000", "  5.1364", "  5.2727"));
  const Rows results =
      Merged(Merged(kTitles, kPartSizeSubMenu),
             {{10, Value(9, "    MATERIAL THICKNESS =  ", " 0.0600")},
              {11, Value(9, "    INSIDE BEND RADIUS =  ", " 0.0600")},
              {12, Value(9, "     MOVING BEND ANGLE = ", " 90.0000")},
              {13, Value(9, "        BEND ALLOWANCE =  ", " 0.1364")},
              {15, Value(9, "      DEVELOPED LENGTH =  ", " 5.1364")}});
  ExpectScreen(terminal_.At("results"), results);
  ExpectScreen(terminal_.At("after wrong key"), results);
  EXPECT_EQ(terminal_.BellsBetween("results", "after wrong key"), 1u);
  ExpectScreen(terminal_.At("results again"), results);
  ExpectLeftForMenu();
}

struct Case {
  const char* name;
  std::vector<std::string> entries;  // thickness, radius, angle, distances
  std::string A, BA, length;
};

// A failure names its case, not a dump of its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SingleBendAllowanceLengthCaseTest
    : public PartSizeScreenTest,
      public ::testing::WithParamInterface<Case> {};

TEST_P(SingleBendAllowanceLengthCaseTest, Results) {
  for (const std::string& entry : GetParam().entries) terminal_.Line(entry);
  terminal_.Enter().Mark("results").Esc();
  SingleBendAllowanceLength(console_);
  ExpectRows(terminal_.At("results"),
             {{12, Value(9, "     MOVING BEND ANGLE = ", GetParam().A)},
              {13, Value(9, "        BEND ALLOWANCE =  ", GetParam().BA)},
              {15, Value(9, "      DEVELOPED LENGTH =  ", GetParam().length)}});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SingleBendAllowanceLengthCaseTest,
    ::testing::Values(Case{"ThreeFlanges",
                           {"0.125", "1", "90", "2", "3", "1.5"},
                           " 90.0000",
                           " 1.6687",
                           " 9.8374"},
                      // The neutral-axis factor steps at an inside radius of 1.
                      Case{"RadiusJustUnder1",
                           {"0.06", "0.999", "90", "2"},
                           " 90.0000",
                           " 1.6113",
                           " 2.0000"},
                      Case{"Radius1",
                           {"0.06", "1", "90", "2"},
                           " 90.0000",
                           " 1.6178",
                           " 2.0000"},
                      Case{"Minus90Is270",
                           {"0.06", "0.06", "-90", "1", "1"},
                           "270.0000",
                           " 0.4091",
                           " 2.4091"},
                      // No list: 0, not minus the bend allowance.
                      Case{"EnterAtFirstDistance",
                           {"0.06", "0.06", "90"},
                           " 90.0000",
                           " 0.1364",
                           " 0.0000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleBendAllowanceLengthTest, LastRunningValuesOfThreeFlanges) {
  terminal_.Line("0.125").Line("1").Line("90").Line("2").Line("3");
  terminal_.Line("1.5").Mark("after 1.5").Enter().Esc();
  SingleBendAllowanceLength(console_);
  ExpectRows(terminal_.At("after 1.5"),
             {{13, Value(43, "            OBL = ", " 11.5060")}});
}

}  // namespace
}  // namespace veldrak
