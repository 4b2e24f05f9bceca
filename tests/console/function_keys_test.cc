#include <gtest/gtest.h>

#include <string>

#include "console/key_texts.h"
#include "console/line_editor.h"

namespace veldrak {
namespace {

// Every function key the terminal decodes (F1-F12, with Shift, Ctrl or
// Alt) is ignored while a line is typed.
TEST(FunctionKeysTest, EveryDecodedFunctionKeyIsIgnoredWhileTyping) {
  int decoded = 0;
  for (int n = 1; n <= 60; ++n) {
    const std::string key = FunctionKey(n);
    if (key.empty()) continue;  // Ctrl+Shift has no scan codes
    ++decoded;
    SCOPED_TRACE("F" + std::to_string(n));
    LineEditor editor;
    EXPECT_EQ(editor.HandleKey(key), LineEditor::Result::kContinue);
    EXPECT_EQ(editor.text(), "");
  }
  EXPECT_EQ(decoded, 48);
}

// The scan codes just outside the function key rows ring the bell (83,
// before Shift+F1, is Del).
TEST(FunctionKeysTest, NeighbouringScanCodesRing) {
  for (int scan : {58, 69, 114, 132, 141}) {
    SCOPED_TRACE(scan);
    LineEditor editor;
    EXPECT_EQ(editor.HandleKey(std::string{'\0', static_cast<char>(scan)}),
              LineEditor::Result::kBell);
  }
}

}  // namespace
}  // namespace veldrak
