#include "console/console.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/fault.h"
#include "console/keys.h"
#include "support/script_terminal.h"

namespace veldrak {
namespace {

using testing::At;
using testing::Padded;
using testing::Row;
using testing::ScriptTerminal;

class ConsoleTest : public ::testing::Test {
 protected:
  // Fills every row with its own letter so that clears and scrolls show.
  void FillRows() {
    console_.ResetTextWindow();
    for (int row = 1; row <= kRows; ++row) {
      console_.Locate(row, 1);
      console_.PrintText(std::string(3, char('A' + row - 1)));
    }
  }
  std::string RowOf(int row) { return Row(console_.screen(), row); }

  ScriptTerminal terminal_;
  Console console_{terminal_};
};

TEST_F(ConsoleTest, StartsWithWindowOfRowsOneToTwentyFour) {
  EXPECT_EQ(console_.screen().window_top(), 1);
  EXPECT_EQ(console_.screen().window_bottom(), 24);
}

TEST_F(ConsoleTest, ClearWindowLeavesRowsAboveTheWindow) {
  FillRows();
  console_.SetTextWindow(5, 25);
  console_.ClearWindow();
  EXPECT_EQ(RowOf(4), Padded("DDD"));
  for (int row = 5; row <= 25; ++row) EXPECT_EQ(RowOf(row), Padded(""));
  EXPECT_EQ(console_.screen().cursor_row(), 5);
  EXPECT_EQ(console_.screen().cursor_column(), 1);
}

TEST_F(ConsoleTest, ClearWindowAlsoBlanksRowTwentyFiveBelowTheWindow) {
  FillRows();
  console_.SetTextWindow(12, 20);
  console_.ClearWindow();
  EXPECT_EQ(RowOf(11), Padded("KKK"));
  EXPECT_EQ(RowOf(20), Padded(""));
  EXPECT_EQ(RowOf(21), Padded("UUU"));
  EXPECT_EQ(RowOf(24), Padded("XXX"));
  EXPECT_EQ(RowOf(25), Padded(""));
}

TEST_F(ConsoleTest, TwentySixLinesScrollTheStartWindow) {
  for (int k = 1; k <= 26; ++k) console_.PrintLine("line " + std::to_string(k));
  for (int k = 4; k <= 26; ++k) {
    EXPECT_EQ(RowOf(k - 3), Padded("line " + std::to_string(k))) << k;
  }
  EXPECT_EQ(RowOf(24), Padded(""));
  EXPECT_EQ(console_.screen().cursor_row(), 24);
}

TEST_F(ConsoleTest, ScrollingMovesOnlyTheWindowBand) {
  FillRows();
  console_.SetTextWindow(5, 25);
  console_.Locate(25, 1);
  console_.PrintLine("last");
  EXPECT_EQ(RowOf(4), Padded("DDD"));
  EXPECT_EQ(RowOf(5), Padded("FFF"));
  EXPECT_EQ(RowOf(24), Padded("last"));
  EXPECT_EQ(RowOf(25), Padded(""));
}

TEST_F(ConsoleTest, LineEndOnRowTwentyFiveBelowTheWindowScrollsTheWindow) {
  FillRows();
  console_.SetTextWindow(5, 20);
  console_.Locate(25, 1);
  console_.PrintLine("under");
  EXPECT_EQ(RowOf(25), Padded("under"));
  EXPECT_EQ(RowOf(19), Padded("TTT"));
  EXPECT_EQ(RowOf(20), Padded(""));
  EXPECT_EQ(RowOf(5), Padded("FFF"));
  EXPECT_EQ(console_.screen().cursor_row(), 20);
}

TEST_F(ConsoleTest, ColumnEightyWaitsPastTheEdge) {
  console_.PrintText(std::string(80, 'x'));
  EXPECT_EQ(console_.screen().cursor_row(), 1);
  console_.PrintLine();  // one line end, not two
  EXPECT_EQ(console_.screen().cursor_row(), 2);
  console_.PrintText(std::string(81, 'y'));
  EXPECT_EQ(RowOf(3), Padded("y"));
}

TEST_F(ConsoleTest, LocateAndWindowLimitsFault) {
  console_.SetTextWindow(5, 20);
  EXPECT_NO_THROW(console_.Locate(25, 80));
  EXPECT_NO_THROW(console_.Locate(5, 1));
  for (auto [row, column] : {std::pair{4, 1}, {21, 1}, {5, 0}, {5, 81}}) {
    try {
      console_.Locate(row, column);
      ADD_FAILURE() << row << "," << column;
    } catch (const Fault& fault) {
      EXPECT_EQ(fault.kind(), FaultKind::kIllegalFunctionCall);
    }
  }
  for (auto [top, bottom] : {std::pair{0, 5}, {6, 5}, {1, 26}}) {
    EXPECT_THROW(console_.SetTextWindow(top, bottom), Fault);
  }
}

TEST_F(ConsoleTest, ChangingScreenModeClearsAndResetsTheWindow) {
  FillRows();
  console_.SetTextWindow(5, 25);
  console_.SetScreenMode(false);  // no change
  EXPECT_EQ(RowOf(1), Padded("AAA"));
  console_.SetScreenMode(true);
  EXPECT_EQ(RowOf(1), Padded(""));
  EXPECT_EQ(RowOf(25), Padded(""));
  EXPECT_EQ(console_.screen().window_bottom(), 24);
}

TEST_F(ConsoleTest, PrintUsingOfAnOverflowedResultFaults) {
  for (double value : {HUGE_VAL, -HUGE_VAL, double(NAN)}) {
    try {
      console_.PrintUsing("X = ##.####", value);
      ADD_FAILURE() << value;
    } catch (const Fault& fault) {
      EXPECT_EQ(fault.kind(), FaultKind::kOverflow);
    }
  }
  EXPECT_EQ(RowOf(1), Padded(""));
}

TEST_F(ConsoleTest, ClearUsesTheCurrentColours) {
  console_.SetColor(7, 1);
  console_.ClearWindow();
  EXPECT_EQ(console_.screen().At(25, 80), (Cell{' ', 7, 1}));
}

TEST_F(ConsoleTest, KeysAreNeverChangedInCase) {
  terminal_.Type("q").Key(keys::kUp).Key(keys::kUp).Idle();
  EXPECT_EQ(console_.WaitKey(), "q");
  EXPECT_EQ(console_.WaitKey(), std::string(1, '\0'));
  EXPECT_EQ(console_.PollKey(), keys::kUp);
  EXPECT_EQ(console_.PollKey(), "");
}

TEST_F(ConsoleTest, DateAndTimeRoundToTheNearestSecond) {
  using namespace std::chrono;
  terminal_.SetClock(local_days{year{2026} / 12 / 31} + hours(23) +
                     minutes(59) + seconds(59) + milliseconds(499));
  EXPECT_EQ(console_.DateText(), "12-31-2026");
  EXPECT_EQ(console_.TimeText(), "23:59:59");
  terminal_.SetClock(local_days{year{2026} / 12 / 31} + hours(23) +
                     minutes(59) + seconds(59) + milliseconds(500));
  EXPECT_EQ(console_.DateText(), "01-01-2027");
  EXPECT_EQ(console_.TimeText(), "00:00:00");
}

class LineInputTest : public ConsoleTest {};

TEST_F(LineInputTest, EchoesAfterThePromptAndEndsOnTheNextRow) {
  console_.Locate(8, 9);
  terminal_.Type("3/8+1").Key(keys::kLeft).Key(keys::kLeft).Type("X").Enter();
  EXPECT_EQ(console_.LineInput("    T = "), "3/8X1");
  EXPECT_EQ(RowOf(8), At(9, "    T = 3/8X1"));
  EXPECT_EQ(console_.screen().cursor_row(), 9);
  EXPECT_EQ(console_.screen().cursor_column(), 1);
  // The cursor follows the edit position while typing.
  const Screen& before_enter = terminal_.snapshots().back();
  EXPECT_EQ(before_enter.cursor_column(), 21);
  EXPECT_TRUE(before_enter.cursor_visible());
}

TEST_F(LineInputTest, ErasedCharactersLeaveTheScreen) {
  terminal_.Type("12345").Key(keys::kHome).Key(keys::kCtrlEnd).Type("9");
  terminal_.Enter();
  EXPECT_EQ(console_.LineInput("> "), "9");
  EXPECT_EQ(RowOf(1), Padded("> 9"));
}

TEST_F(LineInputTest, EscClearsWithoutEndingAndEnterTakesTheWholeLine) {
  terminal_.Type("77").Esc().Type("1 2 ").Key(keys::kHome).Enter();
  EXPECT_EQ(console_.LineInput(""), "1 2 ");
}

TEST_F(LineInputTest, FullLineRingsTheBell) {
  terminal_.Type(std::string(256, '1')).Enter();
  EXPECT_EQ(console_.LineInput("").size(), 255u);
  EXPECT_EQ(terminal_.bells().size(), 1u);
}

TEST_F(LineInputTest, LongLineWrapsAndScrollsTheWindow) {
  console_.SetTextWindow(5, 25);
  console_.Locate(25, 71);
  terminal_.Type(std::string(20, '5')).Enter();
  console_.LineInput("N = ");
  // Typing wrapped onto a new bottom row; ENTER scrolled once more.
  EXPECT_EQ(Row(terminal_.snapshots().back(), 25),
            Padded(std::string(14, '5')));
  EXPECT_EQ(RowOf(23), At(71, "N = " + std::string(6, '5')));
  EXPECT_EQ(RowOf(24), Padded(std::string(14, '5')));
  EXPECT_EQ(RowOf(25), Padded(""));
}

TEST_F(LineInputTest, LineEndingInColumnEightyGivesOneLineEnd) {
  console_.Locate(3, 71);
  terminal_.Type(std::string(6, '5')).Enter();
  console_.LineInput("N = ");
  EXPECT_EQ(console_.screen().cursor_row(), 4);
  EXPECT_EQ(console_.screen().cursor_column(), 1);
}

TEST_F(LineInputTest, CtrlCWritesBreakAfterTheText) {
  terminal_.Type("12").Key(keys::kHome).Key(keys::kCtrlC);
  EXPECT_THROW(console_.LineInput("X = "), ProgramBreak);
  EXPECT_EQ(RowOf(1), Padded("X = 12*Break*"));
  EXPECT_EQ(console_.screen().cursor_row(), 2);
}

TEST_F(LineInputTest, InputNumberRedoesFromStart) {
  console_.Locate(8, 9);
  terminal_.Line("1/8").Line("0.25");
  EXPECT_EQ(console_.InputNumber("  K = "), 0.25);
  EXPECT_EQ(RowOf(8), At(9, "  K = 1/8"));
  EXPECT_EQ(RowOf(9), Padded(""));
  EXPECT_EQ(RowOf(10), Padded("Redo from start"));
  EXPECT_EQ(RowOf(11), Padded("  K = 0.25"));
}

TEST_F(LineInputTest, InputNumberSaysOverflowOnItsOwnRow) {
  terminal_.Line("1E400").Line("-2");
  EXPECT_EQ(console_.InputNumber("? "), -2.0);
  EXPECT_EQ(RowOf(1), Padded("? 1E400"));
  EXPECT_EQ(RowOf(2), Padded(""));
  EXPECT_EQ(RowOf(3), Padded("Overflow"));
  EXPECT_EQ(RowOf(4), Padded("Redo from start"));
  EXPECT_EQ(RowOf(5), Padded("? -2"));
}

TEST_F(LineInputTest, InputNumberTakesAnEmptyLineAsZero) {
  terminal_.Line("   ");
  EXPECT_EQ(console_.InputNumber("? "), 0.0);
}

}  // namespace
}  // namespace veldrak
