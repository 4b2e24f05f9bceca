#ifndef VELDRAK_CONSOLE_LINE_EDITOR_H_
#define VELDRAK_CONSOLE_LINE_EDITOR_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace veldrak {

// The state of one line being typed, and what each key does to it. The
// console draws it; this knows nothing of the screen.
class LineEditor {
 public:
  static constexpr std::size_t kMaxLength = 255;

  enum class Result {
    kContinue,  // keep reading keys (the line may have changed)
    kBell,      // refused: sound the bell, nothing changed
    kDone,      // ENTER
    kBreak,     // Ctrl+C: the program is to end
  };

  Result HandleKey(std::string_view key);

  const std::string& text() const { return text_; }
  std::size_t cursor() const { return cursor_; }
  bool insert_mode() const { return insert_; }

 private:
  Result HandleExtended(unsigned char scan);
  // Writes one character at the cursor; false when the line is full.
  bool Type(char ch);

  std::string text_;
  std::size_t cursor_ = 0;
  bool insert_ = false;
};

}  // namespace veldrak

#endif  // VELDRAK_CONSOLE_LINE_EDITOR_H_
