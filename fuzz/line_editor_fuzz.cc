// The line editor on any key sequence: the line stays within its length,
// the cursor within the line, and no control byte gets into the text.
#include <cstdint>
#include <cstdlib>

#include "console/line_editor.h"
#include "fuzz_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  veldrak::fuzz::KeyStream keys(data, size);
  veldrak::LineEditor editor;
  while (!keys.empty()) {
    const veldrak::LineEditor::Result result = editor.HandleKey(keys.Next());
    const std::string& text = editor.text();
    if (text.size() > veldrak::LineEditor::kMaxLength) std::abort();
    if (editor.cursor() > text.size()) std::abort();
    for (char ch : text) {
      const auto byte = static_cast<unsigned char>(ch);
      if (byte < 0x20 || byte == 0x7f) std::abort();
    }
    if (result == veldrak::LineEditor::Result::kDone ||
        result == veldrak::LineEditor::Result::kBreak) {
      editor = veldrak::LineEditor();
    }
  }
  return 0;
}
