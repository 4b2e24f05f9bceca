#include "partsize/part_size_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "console/keys.h"
#include "partsize/part_size_screens.h"
#include "shell/main_menu.h"

namespace veldrak {
namespace {

using support::At;
using support::Block;
using support::ExpectCursor;
using support::ExpectLeftWholeScreenCleared;
using support::ExpectRows;
using support::ExpectScreen;
using support::kPartSizeTitle;
using support::Merged;
using support::Padded;
using support::Rows;
using support::ScriptTerminal;

const std::string kFrameRow =
    At(18, "║                                           ║");
const Rows kMenu = Merged(
    kPartSizeTitle,
    Block(5,
          {At(27, "╔═════════════════════════╗"),
           At(18, "╔════════╣  METHOD OF CALCULATION  ╠════════╗"),
           At(18, "║        ╚═════════════════════════╝        ║"),
           At(18, "║    <1>    Single K-Factor                 ║"), kFrameRow,
           At(18, "║    <2>    Multiple K-Factor               ║"), kFrameRow,
           At(18, "║    <3>    Single Bend Allowance           ║"), kFrameRow,
           At(18, "║    <4>    Multiple Bend Allowance         ║"), kFrameRow,
           At(18, "║    <5>    Bend Allowance & K-Factor       ║"), kFrameRow,
           At(18, "║  <ENTER>  EXIT TO MAIN MENU               ║"), kFrameRow,
           At(18, "╚═══════════════════════════════════════════╝")}));

class PartSizeMenuTest : public ::testing::Test {
 protected:
  PartSizeMenuTest() { console_.ResetTextWindow(); }

  ScriptTerminal terminal_;
  Console console_{terminal_};
};

TEST_F(PartSizeMenuTest, OtherKeysRingAndShowTheSameMenu) {
  terminal_.Mark("menu").Type("6").Type("0").Type("a").Type(" ");
  terminal_.Key(keys::kUp).Mark("after other keys").Esc();

  PartSizeMenu(console_);

  ExpectScreen(terminal_.At("menu"), kMenu);
  ExpectCursor(terminal_.At("menu"), 22, 1);
  ExpectScreen(terminal_.At("after other keys"), kMenu);
  EXPECT_EQ(terminal_.BellsBetween("menu", "after other keys"), 5u);
  ExpectLeftWholeScreenCleared(console_);
}

// Each digit opens its calculator under the menu's title; leaving it
// shows the menu again.
TEST_F(PartSizeMenuTest, DigitsOpenTheirCalculators) {
  terminal_.Type("1").Mark("1").Line("").Line("").Line("").Enter();
  terminal_.Enter().Mark("after 1");
  terminal_.Type("2").Mark("2").Enter().Enter();
  terminal_.Type("3").Mark("3").Line("").Line("").Line("").Enter().Enter();
  terminal_.Type("4").Mark("4").Line("").Enter().Enter();
  terminal_.Type("5").Mark("5").Line("").Esc().Mark("after 5").Enter();

  PartSizeMenu(console_);

  const struct {
    const char* key;
    std::string title;
  } calculators[] = {{"1", At(33, "║  SINGLE K  ║")},
                     {"2", At(32, "║  MULTIPLE K  ║")},
                     {"3", At(30, "║  BEND ALLOWANCE  ║")},
                     {"4", At(26, "║  MULITPLE BEND ALLOWANCE  ║")},
                     {"5", At(24, "║  BEND ALLOWANCE AND K-FACTOR  ║")}};
  for (const auto& calculator : calculators) {
    SCOPED_TRACE(calculator.key);
    ExpectRows(terminal_.At(calculator.key),
               Merged(kPartSizeTitle, {{6, calculator.title}}));
  }
  ExpectScreen(terminal_.At("after 1"), kMenu);
  ExpectScreen(terminal_.At("after 5"), kMenu);
  EXPECT_TRUE(terminal_.bells().empty());
  ExpectLeftWholeScreenCleared(console_);
}

TEST_F(PartSizeMenuTest, MainMenuChoice4AndBack) {
  terminal_.Type("4").Mark("part size").Enter().Mark("main menu").Type("Q");
  MainMenu(console_);
  ExpectScreen(terminal_.At("part size"), kMenu);
  ExpectRows(terminal_.At("main menu"),
             {{1, Padded("")},
              {7, Padded("  ╠══════════════════════════╡      MAIN MENU      "
                         "╞═════════════════════════╣")}});
  EXPECT_TRUE(terminal_.bells().empty());
}

}  // namespace
}  // namespace veldrak
