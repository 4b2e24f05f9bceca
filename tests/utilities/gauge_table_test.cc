#include "utilities/gauge_table.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/keys.h"
#include "support/screen_expect.h"
#include "support/script_terminal.h"

namespace veldrak {
namespace {

using support::ExpectCursor;
using support::ExpectScreen;
using support::Padded;
using support::ScriptTerminal;

const std::vector<std::string> kTable = {
    Padded(""),
    Padded("                                   GAUGE TABLE"),
    Padded(
        "             ╒═══════════╤══════════════╤═════════════╤═════════════╕"),
    Padded(
        "             │   GAUGE   │    STEEL     │  ALUMINUM   │  STAINLESS  │"),
    Padded(
        "             ╞═══════════╪══════════════╪═════════════╪═════════════╡"),
    Padded(
        "             │    28     │    .0149     │    ----     │    ----     │"),
    Padded(
        "             │    26     │    .0179     │    .016     │    .020     │"),
    Padded(
        "             │    24     │    .0239     │    .020     │    .025     │"),
    Padded(
        "             │    22     │    .0299     │    .025     │    .032     │"),
    Padded(
        "             │    20     │    .0359     │    .032     │    .036     │"),
    Padded(
        "             │    18     │    .0478     │    .040     │    .050     │"),
    Padded(
        "             │    16     │    .0598     │    .050     │    .060     │"),
    Padded(
        "             │    14     │    .0747     │    .063     │    .075     │"),
    Padded(
        "             │    13     │    .0897     │    ----     │    .090     │"),
    Padded(
        "             │    12     │    .1046     │    .080     │    .105     │"),
    Padded(
        "             │    11     │    .1196     │    .090     │    .120     │"),
    Padded(
        "             │    10     │    .1345     │    .100     │    .135     │"),
    Padded(
        "             │    1/8    │    -----     │    .125     │    ----     │"),
    Padded(
        "             │     8     │    .1644     │    ----     │    .172     │"),
    Padded(
        "             │     7     │    .1800     │    ----     │    ----     │"),
    Padded(
        "             │    3/16   │    .1900     │    .190     │    .190     │"),
    Padded(
        "             │    1/4    │    .2500     │    .250     │    ----     │"),
    Padded(
        "             └───────────┴──────────────┴─────────────┴─────────────┘"),
    Padded("  PRESS ANY KEY TO CONTINUE..."),
    Padded(""),
};

TEST(GaugeTableTest, AnyKeyClosesTheTableAndIsNotPassedOn) {
  for (std::string_view key : {keys::kEnter, keys::kEsc, std::string_view("a"),
                               keys::kUp, std::string_view("9")}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(key)));
    ScriptTerminal terminal;
    Console console(terminal);
    terminal.Mark("table").Idle(2).Key(key);
    console.ResetTextWindow();  // as the main menu calls it
    GaugeTable(console);
    EXPECT_EQ(terminal.keys_left(), 0u);
    ASSERT_EQ(terminal.snapshots().size(), 3u);
    for (const Screen& shot : terminal.snapshots()) ExpectScreen(shot, kTable);
    EXPECT_EQ(terminal.At("table").cursor_row(), 25);
    EXPECT_TRUE(terminal.bells().empty());
    // The table stays until the main menu clears it.
    const Screen& left = console.screen();
    ExpectScreen(left, kTable);
    EXPECT_EQ(left.window_top(), 1);
    EXPECT_EQ(left.window_bottom(), 25);
    ExpectCursor(left, 1, 1);
  }
}

}  // namespace
}  // namespace veldrak
