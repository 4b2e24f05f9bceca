#include "utilities/perforated_open_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/keys.h"
#include "support/screen_expect.h"
#include "support/script_terminal.h"
#include "utilities/utility_formulas.h"

namespace veldrak {
namespace {

using testing::At;
using testing::ExpectLeftWholeScreenCleared;
using testing::ExpectScreen;
using testing::Padded;
using testing::Row;
using testing::ScriptTerminal;

const std::string kBlank = Padded("");
const std::string kPressAnyKey = At(3, "  PRESS ANY KEY TO CONTINUE...");

const std::vector<std::string> kHeaderRows = {
    Padded("                          ╔══════════════════════════╗"),
    Padded("                          ║   PERFORATED OPEN AREA   ║"),
    Padded("                          ╚══════════════════════════╝"),
};
const std::vector<std::string> kSquareRows = {
    Padded("                              ╔══════════════════╗"),
    Padded("                              ║  SQUARE PATTERN  ║"),
    Padded("                              ╚══════════════════╝"),
};
const std::vector<std::string> kStaggeredRows = {
    Padded("                             ╔═════════════════════╗"),
    Padded("                             ║  STAGGERED PATTERN  ║"),
    Padded("                             ╚═════════════════════╝"),
};

std::vector<std::string> PatternMenuScreen() {
  const std::string empty =
      Padded("                     ║                                     ║");
  std::vector<std::string> rows = kHeaderRows;
  rows.push_back(kBlank);
  rows.push_back(kBlank);
  for (const char* line :
       {"                               ╔═════════════════╗",
        "                     ╔═════════╣ TYPE OF PATTERN ╠═════════╗",
        "                     ║         ╚═════════════════╝         ║"}) {
    rows.push_back(Padded(line));
  }
  rows.push_back(empty);
  rows.push_back(
      Padded("                     ║        <1>    Square                ║"));
  rows.push_back(
      Padded("                     ║        <2>    Staggered             ║"));
  rows.push_back(empty);
  rows.push_back(
      Padded("                     ║      <ENTER>  EXIT TO MAIN MENU     ║"));
  rows.push_back(empty);
  rows.push_back(
      Padded("                     ╚═════════════════════════════════════╝"));
  rows.resize(25, kBlank);
  return rows;
}

// A calculation's screen: both headers, `work` from row 12 down, and the
// closing prompt on row 23.
std::vector<std::string> CalculationScreen(
    const std::vector<std::string>& pattern_rows,
    const std::vector<std::string>& work) {
  std::vector<std::string> rows = kHeaderRows;
  rows.push_back(kBlank);
  rows.insert(rows.end(), pattern_rows.begin(), pattern_rows.end());
  rows.resize(11, kBlank);
  for (const std::string& row : work) rows.push_back(Padded(row));
  rows.resize(22, kBlank);
  rows.push_back(kPressAnyKey);
  rows.resize(25, kBlank);
  return rows;
}

class PerforatedOpenAreaTest : public ::testing::Test {
 protected:
  // The wait that the next queued key will answer.
  std::size_t NextWait() const { return terminal_.keys_left(); }

  // Runs the screen to its end: every key taken, the screen cleared and
  // the whole screen the window again.
  void Run() {
    console_.ResetTextWindow();  // as the main menu calls it
    PerforatedOpenArea(console_);
    EXPECT_EQ(terminal_.keys_left(), 0u);
    ExpectLeftWholeScreenCleared(console_);
  }

  const Screen& Wait(std::size_t wait) const {
    return terminal_.snapshots().at(wait);
  }

  ScriptTerminal terminal_;
  Console console_{terminal_};
};

TEST_F(PerforatedOpenAreaTest, PatternMenuRingsAtOtherKeysAndLeavesCleared) {
  const std::size_t menu = NextWait();
  terminal_.Type("3").Type("s").Key(keys::kUp).Key(keys::kEnter);
  Run();
  ExpectScreen(Wait(menu), PatternMenuScreen());
  EXPECT_EQ(Wait(menu).cursor_row(), 25);
  EXPECT_EQ(Wait(menu).cursor_column(), 1);
  // Each refused key rang once and the menu came back unchanged.
  EXPECT_EQ(terminal_.bells(), (std::vector<std::size_t>{1, 2, 3}));
  for (std::size_t wait = 1; wait <= 3; ++wait) {
    ExpectScreen(Wait(wait), PatternMenuScreen());
  }
}

struct OpenAreaCase {
  const char* D;
  const char* S;
  const char* square_D;  // the entries as the square result shows them
  const char* square_S;
  const char* square_area;
  const char* staggered_area;
};

TEST_F(PerforatedOpenAreaTest, OpenAreaOfBothPatterns) {
  const OpenAreaCase cases[] = {
      {"0.25", "0.5", " 0.2500", " 0.5000", "19.63", " 22.67"},
      {"1/4", "1/2", " 0.2500", " 0.5000", "19.63", " 22.67"},
      {".125", ".1875", " 0.1250", " 0.1875", "34.91", " 40.31"},
      {"3", "4", " 3.0000", " 4.0000", "44.18", " 51.01"},
  };
  for (const OpenAreaCase& c : cases) {
    SCOPED_TRACE(std::string(c.D) + " / " + c.S);
    ScriptTerminal terminal;
    Console console(terminal);
    terminal.Type("1").Line(c.D).Line(c.S);
    const std::size_t square = terminal.keys_left();
    terminal.Type("x").Type("2").Line(c.D).Line(c.S);
    const std::size_t staggered = terminal.keys_left();
    terminal.Type("x").Esc();
    console.ResetTextWindow();  // as the main menu calls it
    PerforatedOpenArea(console);
    EXPECT_EQ(terminal.keys_left(), 0u);
    EXPECT_TRUE(terminal.bells().empty());

    ExpectScreen(
        terminal.snapshots().at(square),
        CalculationScreen(
            kSquareRows,
            {std::string("                     HOLE DIAMETER = ") + c.square_D,
             "",
             std::string("            DISTANCE BETWEEN HOLES = ") + c.square_S,
             "", "", "", "",
             std::string("                         OPEN AREA = ") +
                 c.square_area + "%"}));
    // The staggered result leaves the entries as they were typed.
    ExpectScreen(
        terminal.snapshots().at(staggered),
        CalculationScreen(
            kStaggeredRows,
            {std::string("                     HOLE DIAMETER = ") + c.D, "",
             std::string("            DISTANCE BETWEEN HOLES = ") + c.S, "", "",
             "",
             std::string("                         OPEN AREA = ") +
                 c.staggered_area + "%"}));
    // After each calculation the pattern menu is back under its header.
    ExpectScreen(terminal.snapshots().at(square + 1), PatternMenuScreen());
    ExpectScreen(terminal.snapshots().at(staggered + 1), PatternMenuScreen());
  }
}

TEST(OpenAreaFormulas, StayUnderTheirPicturesAsHolesTouch) {
  // Just short of touching: pi/4 and pi/(2 sqrt 3) of the sheet.
  EXPECT_NEAR(SquareOpenArea(0.999999, 1), 78.54, 0.01);
  EXPECT_NEAR(StaggeredOpenArea(0.999999, 1), 90.69, 0.01);
  EXPECT_DOUBLE_EQ(SquareOpenArea(0.25, 0.5),
                   0.25 * 0.25 * 3.141592653589 / 4 / (0.5 * 0.5) * 100);
}

struct RefusalCase {
  const char* D;
  const char* S;  // nullptr: the distance is never asked
  std::vector<std::string> work;
};

TEST_F(PerforatedOpenAreaTest, RefusedEntriesRingAndEndAtTheKeyWait) {
  const std::string diameter = At(25, "DIAMETER MUST BE GREATER THAN ZERO");
  const std::string distance = At(25, "DISTANCE MUST BE GREATER THAN ZERO");
  const std::vector<std::string> overlap = {At(31, "--- HOLES OVERLAP ---"), "",
                                            At(32, "CALCULATIONS ABORTED ")};
  const RefusalCase cases[] = {
      {"0", nullptr, {diameter}},
      {"", nullptr, {diameter}},
      {"-0.25", nullptr, {diameter}},
      // The distance test comes first, though S <= D too.
      {"0.25", "0", {distance}},
      {"0.25", "-1", {distance}},
      {"0.25", "", {distance}},
      // Touching holes count as overlapping.
      {"0.5", "0.5", overlap},
      {"1/2", "0.5", overlap},
      {"0.5", "0.2", overlap},
  };
  for (const char* key : {"1", "2"}) {
    for (const RefusalCase& c : cases) {
      SCOPED_TRACE(std::string(key) + ": " + c.D + " / " +
                   (c.S ? c.S : "(not asked)"));
      ScriptTerminal terminal;
      Console console(terminal);
      terminal.Type(key).Line(c.D);
      if (c.S != nullptr) terminal.Line(c.S);
      const std::size_t wait = terminal.keys_left();
      terminal.Type("x").Esc();
      console.ResetTextWindow();  // as the main menu calls it
      PerforatedOpenArea(console);
      EXPECT_EQ(terminal.keys_left(), 0u);
      // One bell, rung before the key wait.
      EXPECT_EQ(terminal.bells(), std::vector<std::size_t>{wait});
      ExpectScreen(terminal.snapshots().at(wait),
                   CalculationScreen(*key == '1' ? kSquareRows : kStaggeredRows,
                                     c.work));
    }
  }
}

TEST_F(PerforatedOpenAreaTest, KeyAtPressAnyKeyOnlyContinues) {
  // Each of these keys only closes a calculation: ESC does not leave the
  // menu, "2" starts nothing, ENTER is no entry.
  terminal_.Type("1").Line("0");
  const std::size_t message = NextWait();
  std::vector<std::size_t> menus;
  std::size_t result = 0;
  for (std::string_view key : {keys::kEsc, keys::kEnter, keys::kUp,
                               std::string_view("2"), std::string_view("Q")}) {
    terminal_.Idle(2).Key(key);
    menus.push_back(NextWait());
    terminal_.Type("2").Line("3").Line("4");
    result = NextWait();
  }
  terminal_.Esc();
  const std::size_t last_menu = NextWait();
  terminal_.Esc();
  Run();
  // Only the refused diameter rang.
  EXPECT_EQ(terminal_.bells(), std::vector<std::size_t>{message});
  EXPECT_EQ(Row(Wait(message), 12),
            At(25, "DIAMETER MUST BE GREATER THAN ZERO"));
  // The idle polls show the same screen until the key comes.
  ExpectScreen(
      Wait(message + 2),
      CalculationScreen(kSquareRows,
                        {At(25, "DIAMETER MUST BE GREATER THAN ZERO")}));
  for (std::size_t menu : menus) ExpectScreen(Wait(menu), PatternMenuScreen());
  EXPECT_EQ(Row(Wait(result), 18),
            Padded("                         OPEN AREA =  51.01%"));
  ExpectScreen(Wait(last_menu), PatternMenuScreen());
}

}  // namespace
}  // namespace veldrak
