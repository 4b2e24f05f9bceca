#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "console/keys.h"

namespace veldrak {
namespace {

namespace k = keys;

struct EditCase {
  const char* name;
  std::vector<std::string_view> keys;
  std::string text;
  std::size_t cursor;
  bool insert;
  int bells;
};

// A failure names its case, not a dump of its bytes.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

// Plays the keys; "abc" style entries are typed one character at a time.
void Play(LineEditor& editor, const std::vector<std::string_view>& keys,
          int& bells) {
  for (std::string_view key : keys) {
    const bool typed = !key.empty() && key[0] != '\0' && key.size() > 1;
    if (typed) {
      for (char ch : key) {
        bells += editor.HandleKey(std::string_view(&ch, 1)) ==
                 LineEditor::Result::kBell;
      }
    } else {
      bells += editor.HandleKey(key) == LineEditor::Result::kBell;
    }
  }
}

class LineEditorTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(LineEditorTest, Edits) {
  const EditCase& c = GetParam();
  LineEditor editor;
  int bells = 0;
  Play(editor, c.keys, bells);
  EXPECT_EQ(editor.text(), c.text);
  EXPECT_EQ(editor.cursor(), c.cursor);
  EXPECT_EQ(editor.insert_mode(), c.insert);
  EXPECT_EQ(bells, c.bells);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditorTest,
    ::testing::Values(
        EditCase{
            "Overwrite", {"abc", k::kLeft, k::kLeft, "X"}, "aXc", 2, false, 0},
        EditCase{"OverwriteAtEndLengthens", {"ab", "c"}, "abc", 3, false, 0},
        EditCase{
            "Insert", {"ac", k::kLeft, k::kInsert, "b"}, "abc", 2, true, 0},
        EditCase{
            "BackspaceDeletesLeft", {"abc", k::kBackspace}, "ab", 2, false, 0},
        EditCase{"BackspaceAtStartDeletesFirst",
                 {"abc", k::kHome, k::kBackspace},
                 "bc",
                 0,
                 false,
                 0},
        EditCase{"BackspaceOnEmptyLine", {k::kBackspace}, "", 0, false, 0},
        EditCase{
            "DelUnderCursor", {"abc", k::kHome, k::kDelete}, "bc", 0, false, 0},
        EditCase{"DelAtEnd", {"abc", k::kDelete}, "abc", 3, false, 0},
        EditCase{
            "RightAtEndAddsBlank", {"ab", k::kRight, "c"}, "ab c", 4, false, 0},
        EditCase{"LeftAtStartStays", {k::kLeft, "a"}, "a", 1, false, 0},
        EditCase{"HomeEnd",
                 {"abc", k::kHome, "X", k::kEnd, "Y"},
                 "XbcY",
                 4,
                 false,
                 0},
        EditCase{"CtrlLeftToWordStarts",
                 {"12 + 345", k::kCtrlLeft},
                 "12 + 345",
                 5,
                 false,
                 0},
        EditCase{"CtrlLeftTwice",
                 {"12 + 345", k::kCtrlLeft, k::kCtrlLeft},
                 "12 + 345",
                 0,
                 false,
                 0},
        EditCase{"CtrlRightToNextWord",
                 {"12 + 345", k::kHome, k::kCtrlRight},
                 "12 + 345",
                 5,
                 false,
                 0},
        EditCase{"CtrlRightPastLastWord",
                 {"12 + 345", k::kHome, k::kCtrlRight, k::kCtrlRight},
                 "12 + 345",
                 8,
                 false,
                 0},
        EditCase{"CtrlEndErasesToEnd",
                 {"abcdef", k::kHome, k::kRight, k::kRight, k::kCtrlEnd},
                 "ab",
                 2,
                 false,
                 0},
        EditCase{"TabToMultipleOfEight",
                 {"abc", k::kTab, "d"},
                 "abc     d",
                 9,
                 false,
                 0},
        EditCase{"TabAtMultipleOfEight", {k::kTab}, "        ", 8, false, 0},
        EditCase{
            "EscErasesAndContinues", {"abc", k::kEsc, "d"}, "d", 1, false, 0},
        EditCase{"CtrlUErases", {"abc", k::kCtrlU}, "", 0, false, 0},
        EditCase{"UpDownCtrlHomeRing",
                 {"ab", k::kUp, k::kDown, k::kCtrlHome},
                 "ab",
                 2,
                 false,
                 3},
        EditCase{
            "OtherControlKeysRing", {"a", "\x01", "\x7f"}, "a", 1, false, 2},
        EditCase{"FunctionKeysIgnored",
                 {"a", std::string_view("\0;", 2), std::string_view("\0D", 2),
                  std::string_view("\0\x85", 2)},
                 "a",
                 1,
                 false,
                 0},
        // Movement keys, Ctrl+End, ESC end insert mode; Backspace, Del, Tab
        // and Ins leave it as it is.
        EditCase{"MovementEndsInsert",
                 {"ab", k::kInsert, k::kLeft, "X"},
                 "aX",
                 2,
                 false,
                 0},
        EditCase{"CtrlEndEndsInsert",
                 {"ab", k::kInsert, k::kCtrlEnd},
                 "ab",
                 2,
                 false,
                 0},
        EditCase{"EscEndsInsert", {"ab", k::kInsert, k::kEsc}, "", 0, false, 0},
        EditCase{
            "EditingKeepsInsert",
            {"abcd", k::kHome, k::kInsert, k::kDelete, k::kTab, k::kBackspace},
            "       bcd",
            7,
            true,
            0},
        EditCase{"InsToggles", {k::kInsert, k::kInsert}, "", 0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineEditorLimitTest, TwoHundredFiftyFiveCharacters) {
  LineEditor editor;
  for (int i = 0; i < 255; ++i) {
    ASSERT_EQ(editor.HandleKey("7"), LineEditor::Result::kContinue);
  }
  EXPECT_EQ(editor.HandleKey("8"), LineEditor::Result::kBell);
  EXPECT_EQ(editor.HandleKey(keys::kRight), LineEditor::Result::kBell);
  EXPECT_EQ(editor.text(), std::string(255, '7'));
  // Overwriting inside a full line does not lengthen it.
  editor.HandleKey(keys::kHome);
  EXPECT_EQ(editor.HandleKey("1"), LineEditor::Result::kContinue);
  editor.HandleKey(keys::kInsert);
  EXPECT_EQ(editor.HandleKey("2"), LineEditor::Result::kBell);
  EXPECT_EQ(editor.text().size(), 255u);
  EXPECT_EQ(editor.text()[0], '1');
}

TEST(LineEditorEndTest, EnterAndCtrlC) {
  LineEditor editor;
  editor.HandleKey("5");
  editor.HandleKey(keys::kLeft);
  EXPECT_EQ(editor.HandleKey(keys::kEnter), LineEditor::Result::kDone);
  EXPECT_EQ(editor.text(), "5");
  EXPECT_EQ(editor.HandleKey(keys::kCtrlC), LineEditor::Result::kBreak);
}

}  // namespace
}  // namespace veldrak
