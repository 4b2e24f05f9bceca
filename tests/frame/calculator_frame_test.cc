#include "frame/calculator_frame.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "math/fault.h"
#include "support/screen_expect.h"
#include "support/script_terminal.h"

namespace veldrak {
namespace {

using support::At;
using support::ExpectRows;
using support::Padded;
using support::ScriptTerminal;

TEST(ReadEntryTest, WarningsFollowTheEntryInOrder) {
  ScriptTerminal terminal;
  Console console(terminal);
  console.ResetTextWindow();
  console.Locate(8, 9);
  terminal.Line("*3+*4/2");
  EXPECT_EQ(ReadEntry(console, "  N = "), 0.0);
  const std::string warning =
      Padded("      MULITPLICATION BY ZERO - MAY INVALIDATE TOTAL");
  ExpectRows(console.screen(), {{8, At(9, "  N = *3+*4/2")},
                                {9, Padded("")},
                                {10, warning},
                                {11, Padded("")},
                                {12, warning},
                                {13, Padded("")}});
  EXPECT_EQ(terminal.bells().size(), 2u);
  EXPECT_EQ(console.screen().cursor_row(), 13);
}

TEST(ReadEntryTest, DivisionWarningThenFault) {
  ScriptTerminal terminal;
  Console console(terminal);
  terminal.Line("/");
  EXPECT_THROW(ReadEntry(console, ""), Fault);
  ExpectRows(console.screen(),
             {{3, Padded("      DIVISION BY ZERO - MAY INVALIDATE TOTAL")}});
  EXPECT_EQ(terminal.bells().size(), 1u);
}

TEST(SelectionMenuTest, OfferedKeysRunOthersRingAndEnterLeaves) {
  ScriptTerminal terminal;
  Console console(terminal);
  console.ResetTextWindow();
  OpenFirstLevel(console, {"title"});
  int runs = 0;
  terminal.Type("1").Type("2").Type("a").Enter();
  RunSelectionMenu(console,
                   [&] {
                     console.PrintLine();
                     console.PrintLine("menu");
                     console.Locate(24, 3);
                     console.PrintLine();
                   },
                   {{"1", [&](Console& c) {
                       ++runs;
                       c.PrintLine("ran");
                     }}});
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(terminal.bells().size(), 2u);
  // Every wait showed the menu under the title, never what "1" printed.
  for (const Screen& s : terminal.snapshots()) {
    ExpectRows(s, {{1, Padded("title")}, {6, Padded("menu")}, {7, Padded("")}});
  }
  EXPECT_EQ(console.screen().window_top(), 1);
  ExpectRows(console.screen(), {{1, Padded("")}});
}

}  // namespace
}  // namespace veldrak
