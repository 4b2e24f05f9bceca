#include "utilities/perforated_open_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/keys.h"
#include "math/utility_formulas.h"
#include "support/screen_expect.h"
#include "support/script_terminal.h"

namespace veldrak {
namespace {

using support::At;
using support::ExpectCursor;
using support::ExpectLeftWholeScreenCleared;
using support::ExpectRows;
using support::ExpectScreen;
using support::Padded;
using support::ScriptTerminal;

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
  // Runs the screen to its end: every key taken, the screen cleared and
  // the whole screen the window again.
  void Run() {
    console_.ResetTextWindow();  // as the main menu calls it
    PerforatedOpenArea(console_);
    EXPECT_EQ(terminal_.keys_left(), 0u);
    ExpectLeftWholeScreenCleared(console_);
  }

  ScriptTerminal terminal_;
  Console console_{terminal_};
};

TEST_F(PerforatedOpenAreaTest, PatternMenuRingsAtOtherKeysAndLeavesCleared) {
  terminal_.Mark("menu").Type("3").Mark("after 3").Type("s").Mark("after s");
  terminal_.Key(keys::kUp).Mark("after up").Key(keys::kEnter);
  Run();
  ExpectScreen(terminal_.At("menu"), PatternMenuScreen());
  ExpectCursor(terminal_.At("menu"), 25, 1);
  // Each refused key rang once and the menu came back unchanged.
  EXPECT_EQ(terminal_.bells().size(), 3u);
  const char* const waits[] = {"menu", "after 3", "after s", "after up"};
  for (std::size_t i = 1; i < std::size(waits); ++i) {
    EXPECT_EQ(terminal_.BellsBetween(waits[i - 1], waits[i]), 1u) << waits[i];
    ExpectScreen(terminal_.At(waits[i]), PatternMenuScreen());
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
    terminal.Type("1").Line(c.D).Line(c.S).Mark("square");
    terminal.Type("x").Mark("menu after square");
    terminal.Type("2").Line(c.D).Line(c.S).Mark("staggered");
    terminal.Type("x").Mark("menu after staggered").Esc();
    console.ResetTextWindow();  // as the main menu calls it
    PerforatedOpenArea(console);
    EXPECT_EQ(terminal.keys_left(), 0u);
    EXPECT_TRUE(terminal.bells().empty());

    ExpectScreen(
        terminal.At("square"),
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
        terminal.At("staggered"),
        CalculationScreen(
            kStaggeredRows,
            {std::string("                     HOLE DIAMETER = ") + c.D, "",
             std::string("            DISTANCE BETWEEN HOLES = ") + c.S, "", "",
             "",
             std::string("                         OPEN AREA = ") +
                 c.staggered_area + "%"}));
    // After each calculation the pattern menu is back under its header.
    ExpectScreen(terminal.At("menu after square"), PatternMenuScreen());
    ExpectScreen(terminal.At("menu after staggered"), PatternMenuScreen());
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
      terminal.Type(key);
      if (c.S == nullptr) {
        terminal.Type(c.D);
      } else {
        terminal.Line(c.D).Type(c.S);
      }
      terminal.Mark("last entry").Enter().Mark("key wait").Type("x").Esc();
      console.ResetTextWindow();  // as the main menu calls it
      PerforatedOpenArea(console);
      EXPECT_EQ(terminal.keys_left(), 0u);
      // One bell, rung after the last entry and before the key wait.
      EXPECT_EQ(terminal.bells().size(), 1u);
      EXPECT_EQ(terminal.BellsBetween("last entry", "key wait"), 1u);
      ExpectScreen(terminal.At("key wait"),
                   CalculationScreen(*key == '1' ? kSquareRows : kStaggeredRows,
                                     c.work));
    }
  }
}

TEST_F(PerforatedOpenAreaTest, KeyAtPressAnyKeyOnlyContinues) {
  // Each of these keys only closes a calculation: ESC does not leave the
  // menu, "2" starts nothing, ENTER is no entry.
  terminal_.Type("1").Type("0").Mark("diameter typed").Enter().Mark("message");
  int n = 0;
  for (std::string_view key : {keys::kEsc, keys::kEnter, keys::kUp,
                               std::string_view("2"), std::string_view("Q")}) {
    const std::string name = std::to_string(n++);
    terminal_.Idle(2).Mark("key " + name).Key(key).Mark("menu " + name);
    terminal_.Type("2").Line("3").Line("4");
  }
  terminal_.Mark("last result").Esc().Mark("last menu").Esc();
  Run();
  // Only the refused diameter rang.
  EXPECT_EQ(terminal_.bells().size(), 1u);
  EXPECT_EQ(terminal_.BellsBetween("diameter typed", "message"), 1u);
  ExpectRows(terminal_.At("message"),
             {{12, At(25, "DIAMETER MUST BE GREATER THAN ZERO")}});
  // The idle polls show the same screen until the key comes.
  ExpectScreen(
      terminal_.At("key 0"),
      CalculationScreen(kSquareRows,
                        {At(25, "DIAMETER MUST BE GREATER THAN ZERO")}));
  for (int i = 0; i < n; ++i) {
    ExpectScreen(terminal_.At("menu " + std::to_string(i)),
                 PatternMenuScreen());
  }
  ExpectRows(terminal_.At("last result"),
             {{18, Padded("                         OPEN AREA =  51.01%")}});
  ExpectScreen(terminal_.At("last menu"), PatternMenuScreen());
}

}  // namespace
}  // namespace veldrak
