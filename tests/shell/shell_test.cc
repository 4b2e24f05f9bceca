#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/keys.h"
#include "math/fault.h"
#include "shell/fault_report.h"
#include "shell/main_menu.h"
#include "shell/program.h"
#include "support/screen_expect.h"
#include "support/script_terminal.h"

namespace veldrak {
namespace {

using support::At;
using support::ExpectRows;
using support::ExpectScreen;
using support::Padded;
using support::Row;
using support::Rows;
using support::ScriptTerminal;

const std::string kBlankBoxLine =
    "  ║                                     │                                    ║";

// The main menu as drawn, the clock with it.
std::vector<std::string> MainMenuRows(const std::string& date,
                                      const std::string& clock) {
  return {
      Padded(""),
      At(23, "VELDRAK"),
      At(36, "Version 7.0"),
      Padded(""),
      Padded(""),
      "  ╔══════════════════════════╤═════════════════════╤═════════════════════════╗  ",
      "  ╠══════════════════════════╡      MAIN MENU      ╞═════════════════════════╣  ",
      "  ╠══════════════════════════╧══════════╤══════════╧═════════════════════════╣  ",
      Padded(kBlankBoxLine),
      Padded(kBlankBoxLine),
      "  ║ (1) - K-Factor  (w/ X & Z Factors)  │ (6) - Countersink Thru-Hole        ║  ",
      Padded(kBlankBoxLine),
      "  ║ (2) - Bend Allowance                │ (7) - Perforated Open Area         ║  ",
      Padded(kBlankBoxLine),
      "  ║ (3) - Radius (w/ 90° K Known)       │ (8) - Convert Millimeter to Inch   ║  ",
      Padded(kBlankBoxLine),
      "  ║ (4) - Part Size Development         │ (9) - Gauge Table                  ║  ",
      Padded(kBlankBoxLine),
      "  ║ (5) - Trigonometry                  │ (Q) - Quit                         ║  ",
      Padded(kBlankBoxLine),
      Padded(kBlankBoxLine),
      "  ╠═════╤════════════╤══════════════════╧═══════════════════╤══════════╤═════╣  ",
      "  ║     │ " + date + " │  Choose 1-8; (Q) or (ENTER) to exit  │ " +
          clock + " │     ║  ",
      "  ╚═════╧════════════╧══════════════════════════════════════╧══════════╧═════╝  ",
      Padded(""),
  };
}

class ShellTest : public ::testing::Test {
 protected:
  ScriptTerminal terminal_;
  Console console_{terminal_};
};

TEST_F(ShellTest, TitleScreenWaitsForAKeyThatTheMenuNeverSees) {
  terminal_.Mark("title").Idle(2).Type("x").Idle().Type("Q").Type("k");
  EXPECT_EQ(RunProgram(console_), 0);
  const Screen& title = terminal_.At("title");
  ExpectScreen(title, Rows{{4, At(27, "VELDRAK")},
                           {6, At(38, "V7.0")},
                           {23, Padded(" Press any key to continue")}});
  EXPECT_EQ(title.At(1, 1), (Cell{' ', 7, 1}));
  EXPECT_EQ(title.At(25, 80), (Cell{' ', 7, 1}));
  // "x" dismissed the title screen and rang no bell at the menu.
  EXPECT_TRUE(terminal_.bells().empty());
}

TEST_F(ShellTest, MainMenuRowsAndRunningClock) {
  terminal_.Type("x").Mark("menu").Idle().Mark("first tick").Idle();
  terminal_.Mark("second tick").Idle().Type("Q").Type("k");
  RunProgram(console_);
  // The clock is drawn with the menu.
  ExpectScreen(terminal_.At("menu"), MainMenuRows("03-14-2026", "09:26:53"));
  // Each idle tick moves the script's clock on by a second.
  const Screen& ticked = terminal_.At("first tick");
  ExpectScreen(ticked, MainMenuRows("03-14-2026", "09:26:54"));
  ExpectRows(terminal_.At("second tick"),
             {{23, MainMenuRows("03-14-2026", "09:26:55")[22]}});
  EXPECT_EQ(ticked.cursor_row(), 24);
  EXPECT_FALSE(ticked.cursor_visible());
}

TEST_F(ShellTest, WrongKeysRingAndRedrawTheWholeMenu) {
  using namespace std::chrono;
  terminal_.SetClock(local_days{year{2026} / 3 / 14} + hours(23) + minutes(59) +
                     seconds(59));
  terminal_.Type("x").Idle().Mark("after midnight").Type("q");
  terminal_.Mark("redrawn").Type("0").Mark("a").Type("a").Mark("Z").Type("Z");
  terminal_.Key(keys::kUp).Key(std::string_view("\0;", 2)).Type("Q").Type("k");
  RunProgram(console_);
  EXPECT_EQ(terminal_.bells().size(), 6u);
  // The date is written only when the menu is drawn: the new day shows
  // once a wrong key has redrawn it.
  ExpectScreen(terminal_.At("after midnight"),
               MainMenuRows("03-14-2026", "00:00:00"));
  ExpectScreen(terminal_.At("redrawn"), MainMenuRows("03-15-2026", "00:00:00"));
  ExpectScreen(console_.screen(), Rows{});
}

TEST_F(ShellTest, AWrongKeyLeavesTheMenuScreenAsItWas) {
  // Nothing but the bell has to reach the terminal.
  terminal_.Type("x").Idle().Mark("before").Type("a").Mark("after").Type("Q");
  terminal_.Type("k");
  RunProgram(console_);
  EXPECT_EQ(terminal_.BellsBetween("before", "after"), 1u);
  const Screen& before = terminal_.At("before");
  const Screen& after = terminal_.At("after");
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      ASSERT_EQ(before.At(row, column), after.At(row, column))
          << "row " << row << ", column " << column;
    }
  }
  // The cursor is hidden, so where it stands sends nothing.
  EXPECT_FALSE(after.cursor_visible());
}

TEST_F(ShellTest, NineOpensTheGaugeTableAndItsKeyIsNotPassedOn) {
  terminal_.Type("x").Type("9").Mark("table").Idle().Type("Q");
  terminal_.Mark("menu again").Idle().Type("Q").Type("k");
  RunProgram(console_);
  ExpectRows(terminal_.At("table"), {{2, At(36, "GAUGE TABLE")}});
  // The "Q" that closed the table did not quit: the menu came back.
  ExpectScreen(terminal_.At("menu again"),
               MainMenuRows("03-14-2026", "09:26:54"));
  EXPECT_TRUE(terminal_.bells().empty());
}

TEST_F(ShellTest, QuitKeysLeadThroughTheFarewellScreen) {
  for (std::string_view quit : {"Q", "\r", "\x1b"}) {
    ScriptTerminal terminal;
    Console console(terminal);
    terminal.Type("x").Key(quit).Mark("farewell").Idle().Type("z");
    EXPECT_EQ(RunProgram(console), 0);
    EXPECT_EQ(terminal.keys_left(), 0u);
    const Screen& farewell = terminal.At("farewell");
    ExpectRows(farewell, {{1, Padded("")},
                          {22, Padded("")},
                          {23, Padded("")},
                          {24, Padded(" Press any key to exit")}});
    EXPECT_EQ(farewell.cursor_row(), 25);
    // The screen is left blank.
    ExpectScreen(console.screen(), Rows{});
  }
}

TEST_F(ShellTest, AnOverflowingResultEndsWithTheFaultReport) {
  terminal_.Type("x").Type("1").Line("1E308").Line("1E308").Line("45");
  terminal_.Mark("report").Type("k");
  EXPECT_EQ(RunProgram(console_), 1);
  const Screen& report = terminal_.At("report");
  // X = (R + T) tan(h) leaves the double range where it is computed, after
  // the window is cleared for the results: the report starts at its top.
  ExpectRows(
      report,
      {{2, Padded("                          ║   K-FACTOR CALCULATOR   ║")},
       {5, Padded("")},
       {7, Padded("")},
       {8, Padded("Hit any key to return to system")},
       {9, Padded("")}});
  EXPECT_EQ(Row(report, 6).substr(0, 39),
            "Overflow in module VELDRAK  at address ");
}

TEST_F(ShellTest, FaultLineNamesModuleAndAddress) {
  const Fault fault(FaultKind::kDivisionByZero);
  const std::string line = FaultLine(fault);
  EXPECT_EQ(line.substr(0, 47),
            "Division by zero in module VELDRAK  at address ");
  ASSERT_EQ(line.size(), 56u);
  EXPECT_EQ(line.find_first_not_of("0123456789ABCDEF", 47), 51u);
  EXPECT_EQ(line.find_first_not_of("0123456789ABCDEF", 52), std::string::npos);
  EXPECT_EQ(FaultLine(Fault(FaultKind::kOverflow)).substr(0, 27),
            "Overflow in module VELDRAK ");
}

TEST_F(ShellTest, FaultReportWritesBelowTheCursorAndWaits) {
  console_.ResetTextWindow();
  console_.SetTextWindow(5, 25);
  console_.Locate(24, 9);
  console_.PrintText("X = 8/0");
  terminal_.Mark("report").Type("k");
  FaultReport(console_, Fault(FaultKind::kDivisionByZero));
  // Rows 1-4 scrolled with the rest: the window does not confine the report.
  const Screen& report = terminal_.At("report");
  ExpectRows(report, {{22, At(9, "X = 8/0")},
                      {24, Padded("")},
                      {25, Padded("Hit any key to return to system")}});
  EXPECT_EQ(Row(report, 23).substr(0, 27), "Division by zero in module ");
  EXPECT_EQ(terminal_.discards(), 1);
  EXPECT_EQ(console_.screen().cursor_column(), 1);
}

}  // namespace
}  // namespace veldrak
