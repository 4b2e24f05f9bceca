#ifndef VELDRAK_TESTS_PARTSIZE_PART_SIZE_SCREENS_H_
#define VELDRAK_TESTS_PARTSIZE_PART_SIZE_SCREENS_H_

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "console/console.h"
#include "frame/calculator_frame.h"
#include "support/screen_expect.h"
#include "support/script_terminal.h"

namespace veldrak::support {

inline const Rows kPartSizeTitle =
    Block(1, {At(26, "╔═══════════════════════════╗"),
              At(26, "║    PART SIZE CALCULATOR   ║"),
              At(26, "╚═══════════════════════════╝")});

// The SUB MENU of every part size calculator but the single K-factor one.
inline const Rows kPartSizeSubMenu =
    Block(19, {At(20, "╔═══════════════ SUB MENU ════════════════╗"),
               At(20, "║       <1>    Restart                    ║"),
               At(20, "║     <ENTER>  EXIT TO PART SIZE MENU     ║"),
               At(20, "╚═════════════════════════════════════════╝")});

// A label and a number printed at `column`.
inline std::string Value(int column, std::string_view label,
                         std::string_view number) {
  return At(column, std::string(label) + std::string(number));
}

// Two texts on one row, at their columns.
inline std::string Pair(int column, std::string_view left, int right_column,
                        std::string_view right) {
  std::string row = At(column, left);
  row.replace(right_column - 1, right.size(), right);
  return row;
}

// The results of the calculators that end on the thickness and the
// developed length, under their `titles`.
inline Rows ThicknessAndLength(const Rows& titles, std::string_view T,
                               std::string_view length) {
  return Merged(Merged(titles, kPartSizeSubMenu),
                {{13, Value(9, "    MATERIAL THICKNESS =  ", T)},
                 {15, Value(9, "      DEVELOPED LENGTH =  ", length)}});
}

// Typed lines, each at a wait named `prefix` + its name.
struct NamedLine {
  std::string_view wait;
  std::string_view text;
};
inline void TypeNamedLines(ScriptTerminal& terminal, std::string_view prefix,
                           std::initializer_list<NamedLine> lines) {
  for (const NamedLine& line : lines) {
    terminal.Mark(std::string(prefix) + std::string(line.wait)).Line(line.text);
  }
}

// A part size calculator as the part size menu calls it: its title on
// rows 1-3 and rows 5-25 as the window.
class PartSizeScreenTest : public ::testing::Test {
 protected:
  PartSizeScreenTest() {
    console_.ResetTextWindow();
    OpenFirstLevel(console_,
                   {"                         ╔═══════════════════════════╗",
                    "                         ║    PART SIZE CALCULATOR   ║",
                    "                         ╚═══════════════════════════╝"});
  }

  // Left for the part size menu: rows 5-25 the window and blank.
  void ExpectLeftForMenu() {
    EXPECT_EQ(console_.screen().window_top(), 5);
    EXPECT_EQ(console_.screen().window_bottom(), 25);
    ExpectScreen(console_.screen(), kPartSizeTitle);
  }

  ScriptTerminal terminal_;
  Console console_{terminal_};
};

}  // namespace veldrak::support

#endif  // VELDRAK_TESTS_PARTSIZE_PART_SIZE_SCREENS_H_
