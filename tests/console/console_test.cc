#include "console/console.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console/keys.h"
#include "math/fault.h"
#include "support/screen_expect.h"
#include "support/script_terminal.h"

namespace veldrak {
namespace {

using support::At;
using support::Block;
using support::ExpectCursor;
using support::ExpectRows;
using support::Merged;
using support::Padded;
using support::Rows;
using support::ScriptTerminal;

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
  void ExpectShown(const Rows& rows) { ExpectRows(console_.screen(), rows); }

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
  ExpectShown(Merged({{4, Padded("DDD")}},
                     Block(5, std::vector<std::string>(21, Padded("")))));
  ExpectCursor(console_.screen(), 5, 1);
}

TEST_F(ConsoleTest, ClearWindowAlsoBlanksRowTwentyFiveBelowTheWindow) {
  FillRows();
  console_.SetTextWindow(12, 20);
  console_.ClearWindow();
  ExpectShown({{11, Padded("KKK")},
               {20, Padded("")},
               {21, Padded("UUU")},
               {24, Padded("XXX")},
               {25, Padded("")}});
}

TEST_F(ConsoleTest, TwentySixLinesScrollTheStartWindow) {
  for (int k = 1; k <= 26; ++k) console_.PrintLine("line " + std::to_string(k));
  Rows scrolled = {{24, Padded("")}};
  for (int k = 4; k <= 26; ++k) {
    scrolled[k - 3] = Padded("line " + std::to_string(k));
  }
  ExpectShown(scrolled);
  EXPECT_EQ(console_.screen().cursor_row(), 24);
}

TEST_F(ConsoleTest, ScrollingMovesOnlyTheWindowBand) {
  FillRows();
  console_.SetTextWindow(5, 25);
  console_.Locate(25, 1);
  console_.PrintLine("last");
  ExpectShown({{4, Padded("DDD")},
               {5, Padded("FFF")},
               {24, Padded("last")},
               {25, Padded("")}});
}

TEST_F(ConsoleTest, LineEndOnRowTwentyFiveBelowTheWindowScrollsTheWindow) {
  FillRows();
  console_.SetTextWindow(5, 20);
  console_.Locate(25, 1);
  console_.PrintLine("under");
  ExpectShown({{25, Padded("under")},
               {19, Padded("TTT")},
               {20, Padded("")},
               {5, Padded("FFF")}});
  EXPECT_EQ(console_.screen().cursor_row(), 20);
}

TEST_F(ConsoleTest, ColumnEightyWaitsPastTheEdge) {
  console_.PrintText(std::string(80, 'x'));
  EXPECT_EQ(console_.screen().cursor_row(), 1);
  console_.PrintLine();  // one line end, not two
  EXPECT_EQ(console_.screen().cursor_row(), 2);
  console_.PrintText(std::string(81, 'y'));
  ExpectShown({{3, Padded("y")}});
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
  ExpectShown({{1, Padded("AAA")}});
  console_.SetScreenMode(true);
  ExpectShown({{1, Padded("")}, {25, Padded("")}});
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
  ExpectShown({{1, Padded("")}});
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
  terminal_.Type("3/8+1").Key(keys::kLeft).Key(keys::kLeft).Type("X");
  terminal_.Mark("before enter").Enter();
  EXPECT_EQ(console_.LineInput("    T = "), "3/8X1");
  ExpectShown({{8, At(9, "    T = 3/8X1")}});
  ExpectCursor(console_.screen(), 9, 1);
  // The cursor follows the edit position while typing.
  const Screen& before_enter = terminal_.At("before enter");
  EXPECT_EQ(before_enter.cursor_column(), 21);
  EXPECT_TRUE(before_enter.cursor_visible());
}

TEST_F(LineInputTest, ErasedCharactersLeaveTheScreen) {
  terminal_.Type("12345").Key(keys::kHome).Key(keys::kCtrlEnd).Type("9");
  terminal_.Enter();
  EXPECT_EQ(console_.LineInput("> "), "9");
  ExpectShown({{1, Padded("> 9")}});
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
  terminal_.Type(std::string(20, '5')).Mark("before enter").Enter();
  console_.LineInput("N = ");
  // Typing wrapped onto a new bottom row; ENTER scrolled once more.
  ExpectRows(terminal_.At("before enter"),
             {{25, Padded(std::string(14, '5'))}});
  ExpectShown({{23, At(71, "N = " + std::string(6, '5'))},
               {24, Padded(std::string(14, '5'))},
               {25, Padded("")}});
}

TEST_F(LineInputTest, LineEndingInColumnEightyGivesOneLineEnd) {
  console_.Locate(3, 71);
  terminal_.Type(std::string(6, '5')).Enter();
  console_.LineInput("N = ");
  ExpectCursor(console_.screen(), 4, 1);
}

TEST_F(LineInputTest, CtrlCWritesBreakAfterTheText) {
  terminal_.Type("12").Key(keys::kHome).Key(keys::kCtrlC);
  EXPECT_THROW(console_.LineInput("X = "), ProgramBreak);
  ExpectShown({{1, Padded("X = 12*Break*")}});
  EXPECT_EQ(console_.screen().cursor_row(), 2);
}

TEST_F(LineInputTest, InputNumberRedoesFromStart) {
  console_.Locate(8, 9);
  terminal_.Line("1/8").Line("0.25");
  EXPECT_EQ(console_.InputNumber("  K = "), 0.25);
  ExpectShown({{8, At(9, "  K = 1/8")},
               {9, Padded("")},
               {10, Padded("Redo from start")},
               {11, Padded("  K = 0.25")}});
}

TEST_F(LineInputTest, InputNumberSaysOverflowOnItsOwnRow) {
  terminal_.Line("1E400").Line("-2");
  EXPECT_EQ(console_.InputNumber("? "), -2.0);
  ExpectShown({{1, Padded("? 1E400")},
               {2, Padded("")},
               {3, Padded("Overflow")},
               {4, Padded("Redo from start")},
               {5, Padded("? -2")}});
}

TEST_F(LineInputTest, InputNumberTakesAnEmptyLineAsZero) {
  terminal_.Line("   ");
  EXPECT_EQ(console_.InputNumber("? "), 0.0);
}

}  // namespace
}  // namespace veldrak

namespace veldrak {
namespace {

// A terminal that cannot show the screen, where Ctrl+C ends the program as
// a line entry's does: the report's wait for a key takes it as its key.
class BreakingTerminal : public Terminal {
 public:
  void Present(const Screen&) override {}
  std::string ReadKey(std::optional<LocalTime>) override {
    ++reads;
    throw ProgramBreak{};
  }
  void Beep() override {}
  LocalTime Now() override { return LocalTime{}; }
  void DiscardTypeAhead() override {}
  int reads = 0;
};

TEST(HitAnyKeyToReturnTest, ABreakFromTheTerminalIsTheKey) {
  BreakingTerminal terminal;
  Console console(terminal);
  EXPECT_NO_THROW(console.HitAnyKeyToReturn());
  EXPECT_EQ(terminal.reads, 1);
  EXPECT_EQ(console.screen().cursor_row(), 2);
}

}  // namespace
}  // namespace veldrak
