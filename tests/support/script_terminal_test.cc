#include "support/script_terminal.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "support/screen_expect.h"

namespace veldrak::support {
namespace {

// Echoes each key on row 1 until ENTER; "!" rings instead, and an idle
// tick changes nothing.
void Echo(ScriptTerminal& terminal) {
  Screen screen;
  for (;;) {
    terminal.Present(screen);
    const std::string key = terminal.ReadKey(std::nullopt);
    if (key == "\r") return;
    if (key == "!") {
      terminal.Beep();
    } else if (!key.empty()) {
      screen.Put(static_cast<std::uint8_t>(key[0]));
    }
  }
}

TEST(ScriptTerminalTest, MarkNamesTheWaitForTheNextScriptedKey) {
  ScriptTerminal terminal;
  terminal.Mark("start").Type("ab").Mark("after ab").Idle(2);
  terminal.Mark("after idles").Type("c").Mark("before enter").Enter();
  Echo(terminal);
  ExpectRows(terminal.At("start"), {{1, Padded("")}});
  ExpectRows(terminal.At("after ab"), {{1, Padded("ab")}});
  ExpectRows(terminal.At("after idles"), {{1, Padded("ab")}});
  ExpectRows(terminal.At("before enter"), {{1, Padded("abc")}});
  EXPECT_EQ(terminal.keys_left(), 0u);
}

TEST(ScriptTerminalTest, BellsBetweenCountsTheBellsAfterFromUpToTo) {
  ScriptTerminal terminal;
  terminal.Mark("start").Type("!").Mark("one").Type("a!!").Mark("three");
  terminal.Type("b").Mark("end").Enter();
  Echo(terminal);
  EXPECT_EQ(terminal.BellsBetween("start", "one"), 1u);
  EXPECT_EQ(terminal.BellsBetween("one", "three"), 2u);
  EXPECT_EQ(terminal.BellsBetween("three", "end"), 0u);
  EXPECT_EQ(terminal.BellsBetween("start", "end"), 3u);
}

TEST(ScriptTerminalTest, UnknownUnreachedOrDoubledMarksThrow) {
  ScriptTerminal terminal;
  // The program ends at ENTER, so the wait for "b" never comes.
  terminal.Type("a").Enter().Mark("never").Type("b");
  Echo(terminal);
  EXPECT_THROW(terminal.At("never"), std::logic_error);
  EXPECT_THROW(terminal.At("no such mark"), std::logic_error);
  EXPECT_THROW(terminal.BellsBetween("no such mark", "never"),
               std::logic_error);
  EXPECT_THROW(terminal.Mark("never"), std::logic_error);
}

TEST(ScriptTerminalTest, AMarkAtTheEndNamesTheWaitThatFoundNoKey) {
  ScriptTerminal terminal;
  terminal.Type("z").Mark("exhausted");
  EXPECT_THROW(Echo(terminal), ScriptExhausted);
  ExpectRows(terminal.At("exhausted"), {{1, Padded("z")}});
}

}  // namespace
}  // namespace veldrak::support
