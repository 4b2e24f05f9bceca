#include "utilities/countersink_calculator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/fault.h"
#include "console/keys.h"
#include "console/picture.h"
#include "shell/program.h"
#include "support/screen_expect.h"
#include "support/script_terminal.h"
#include "utilities/utility_formulas.h"

namespace veldrak {
namespace {

using testing::At;
using testing::ExpectLeftWholeScreenCleared;
using testing::Padded;
using testing::Row;
using testing::ScriptTerminal;

struct ThruCase {
  double T, A, D;
  const char* shown;
};

TEST(MinimumThruDiameterTest, ShownValues) {
  for (const ThruCase& c : std::vector<ThruCase>{
           {0.125, 82, 0.5, " 0.2827"},
           {0.0625, 100, 0.375, " 0.2260"},
           {0.125, 90, 0.5, " 0.2500"},
           {0.25, 90, 0.3, " 0.0000"},  // raised from below zero
           {0.125, 180, 0.5, " 0.0000"},
           {-0.125, 90, 0.5, " 0.7500"},
       }) {
    EXPECT_EQ(FormatPicture("##.####", MinimumThruDiameter(c.T, c.A, c.D)),
              c.shown)
        << c.T << " " << c.A << " " << c.D;
  }
}

const std::vector<std::string> kSubMenu = {
    At(7, "       ╔═════════════════════ SUB MENU ══════════════════════╗"),
    At(7, "       ║    <1>    New Diameter                              ║"),
    At(7, "       ║    <2>    New Diameter & Angle                      ║"),
    At(7, "       ║    <3>    New Material Thickness, Diameter & Angle  ║"),
    At(7, "       ║  <ENTER>  EXIT TO MAIN MENU                         ║"),
    At(7, "       ╚═════════════════════════════════════════════════════╝"),
};

void ExpectResults(const Screen& s, const std::string& T, const std::string& D,
                   const std::string& A, const std::string& M) {
  EXPECT_EQ(Row(s, 1),
            Padded("                       ╔══════════════════════════════╗"));
  EXPECT_EQ(Row(s, 2),
            Padded("                       ║   CSK THRU-HOLE CALCULATOR   ║"));
  EXPECT_EQ(Row(s, 3),
            Padded("                       ╚══════════════════════════════╝"));
  for (int row : {4, 5, 6, 7, 11, 13, 14, 15, 16, 23, 24, 25}) {
    EXPECT_EQ(Row(s, row), Padded("")) << row;
  }
  EXPECT_EQ(Row(s, 8), At(3, "           MATERIAL THICKNESS =  " + T));
  EXPECT_EQ(Row(s, 9), At(3, "         COUNTERSINK DIAMETER =  " + D));
  EXPECT_EQ(Row(s, 10), At(3, "INCLUDED ANGLE OF COUNTERSINK = " + A));
  EXPECT_EQ(Row(s, 12), At(3, "        MINIMUM THRU DIAMETER =  " + M));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Row(s, 17 + i), kSubMenu[i]);
  EXPECT_EQ(s.cursor_row(), 25);
  EXPECT_EQ(s.cursor_column(), 1);
}

class CountersinkScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { console_.ResetTextWindow(); }
  ScriptTerminal terminal_;
  Console console_{terminal_};
};

TEST_F(CountersinkScreenTest, PromptsResultsAndLeaving) {
  terminal_.Line("1/8").Line("80+2").Line(".5").Key("\x1b");
  CountersinkCalculator(console_);
  const auto& shots = terminal_.snapshots();
  // The first prompt: only it under the title box.
  EXPECT_EQ(Row(shots[0], 8), At(9, "  ENTER MATERIAL THICKNESS  "));
  EXPECT_EQ(shots[0].cursor_column(), 37);
  EXPECT_EQ(Row(shots[4], 8), At(9, "  ENTER INCLUDED ANGLE OF COUNTERSINK  "));
  EXPECT_EQ(Row(shots[4], 9), Padded(""));
  ExpectResults(shots.back(), " 0.1250", " 0.5000", " 82.0000", " 0.2827");
  ExpectLeftWholeScreenCleared(console_);
}

TEST_F(CountersinkScreenTest, RestartsKeepTheEarlierValues) {
  terminal_.Line("0.125").Line("82").Line("0.5");
  terminal_.Type("1").Line("0.375");              // diameter only
  terminal_.Type("2").Line("100").Line("0.375");  // angle and diameter
  terminal_.Type("3").Line("0.0625").Line("100").Line("0.375");
  terminal_.Enter();
  CountersinkCalculator(console_);
  const auto& shots = terminal_.snapshots();
  // After "1" the next wait is the diameter prompt itself.
  std::size_t after_one = 0;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    if (Row(shots[i], 8) == At(9, "  ENTER COUNTERSINK DIAMETER  0.3") &&
        after_one == 0) {
      after_one = i;
    }
  }
  ASSERT_GT(after_one, 0u);
  ExpectResults(shots[after_one + 3], " 0.1250", " 0.3750", " 82.0000",
                " 0.1577");
  ExpectResults(shots.back(), " 0.0625", " 0.3750", "100.0000", " 0.2260");
  EXPECT_TRUE(terminal_.bells().empty());
}

TEST_F(CountersinkScreenTest, OtherKeysRingAndRedraw) {
  terminal_.Line("0.125").Line("82").Line("0.5");
  terminal_.Type("4").Type("a").Key(keys::kUp).Type("0").Enter();
  CountersinkCalculator(console_);
  const auto& shots = terminal_.snapshots();
  EXPECT_EQ(terminal_.bells().size(), 4u);
  for (std::size_t i = shots.size() - 5; i < shots.size(); ++i) {
    ExpectResults(shots[i], " 0.1250", " 0.5000", " 82.0000", " 0.2827");
  }
}

TEST(CountersinkProgramTest, FaultWhileTypingEndsWithTheReport) {
  ScriptTerminal terminal;
  Console console(terminal);
  terminal.Type("x").Type("6").Line("8/0").Type("k");
  EXPECT_EQ(RunProgram(console), 1);
  const Screen& wait = terminal.snapshots().back();
  EXPECT_EQ(Row(wait, 8), At(9, "  ENTER MATERIAL THICKNESS  8/0"));
  EXPECT_EQ(Row(wait, 9), Padded(""));
  EXPECT_EQ(Row(wait, 10).substr(0, 47),
            "Division by zero in module VELDRAK  at address ");
  EXPECT_EQ(Row(wait, 11), Padded(""));
  EXPECT_EQ(Row(wait, 12), Padded("Hit any key to return to system"));
}

TEST(CountersinkProgramTest, CtrlCWhileTypingEndsWithBreak) {
  ScriptTerminal terminal;
  Console console(terminal);
  terminal.Type("x").Type("6").Type("12").Key(keys::kCtrlC).Type("k");
  EXPECT_EQ(RunProgram(console), 130);
  const Screen& wait = terminal.snapshots().back();
  EXPECT_EQ(Row(wait, 8), At(9, "  ENTER MATERIAL THICKNESS  12*Break*"));
  EXPECT_EQ(Row(wait, 9), Padded("Hit any key to return to system"));
}

}  // namespace
}  // namespace veldrak
