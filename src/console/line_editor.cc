#include "console/line_editor.h"

#include <cctype>

namespace veldrak {
namespace {

bool IsWordCharacter(char ch) {
  return std::isalnum(static_cast<unsigned char>(ch)) != 0;
}

// Function keys, plain or with Shift, Ctrl or Alt, are ignored while typing.
bool IsFunctionKey(unsigned char scan) {
  return (scan >= 59 && scan <= 68) || (scan >= 84 && scan <= 113) ||
         (scan >= 133 && scan <= 140);
}

}  // namespace

LineEditor::Result LineEditor::HandleKey(std::string_view key) {
  if (key.size() == 2 && key[0] == '\0') return HandleExtended(key[1]);
  if (key.size() != 1) return Result::kContinue;
  const unsigned char ch = static_cast<unsigned char>(key[0]);
  switch (ch) {
    case '\r':
      insert_ = false;
      return Result::kDone;
    case 0x03:
      return Result::kBreak;
    case 0x1b:  // ESC
    case 0x15:  // Ctrl+U
      text_.clear();
      cursor_ = 0;
      insert_ = false;
      return Result::kContinue;
    case '\b':
      if (cursor_ > 0) {
        text_.erase(--cursor_, 1);
      } else if (!text_.empty()) {
        text_.erase(0, 1);
      }
      return Result::kContinue;
    case '\t': {
      const std::size_t blanks = 8 - cursor_ % 8;
      for (std::size_t i = 0; i < blanks; ++i) {
        if (!Type(' ')) return Result::kBell;
      }
      return Result::kContinue;
    }
    default:
      if (ch < 0x20 || ch == 0x7f) return Result::kBell;
      return Type(static_cast<char>(ch)) ? Result::kContinue : Result::kBell;
  }
}

LineEditor::Result LineEditor::HandleExtended(char scan) {
  const std::size_t length = text_.size();
  switch (scan) {
    case 'K':  // Left
      if (cursor_ > 0) --cursor_;
      break;
    case 'M':  // Right; at the end it lengthens the line by a blank
      if (cursor_ < length) {
        ++cursor_;
      } else if (length < kMaxLength) {
        text_ += ' ';
        ++cursor_;
      } else {
        return Result::kBell;
      }
      break;
    case 's':  // Ctrl+Left: start of the previous word
      while (cursor_ > 0 && !IsWordCharacter(text_[cursor_ - 1])) --cursor_;
      while (cursor_ > 0 && IsWordCharacter(text_[cursor_ - 1])) --cursor_;
      break;
    case 't':  // Ctrl+Right: start of the next word
      while (cursor_ < length && IsWordCharacter(text_[cursor_])) ++cursor_;
      while (cursor_ < length && !IsWordCharacter(text_[cursor_])) ++cursor_;
      break;
    case 'G':  // Home
      cursor_ = 0;
      break;
    case 'O':  // End
      cursor_ = length;
      break;
    case 'u':  // Ctrl+End
      text_.erase(cursor_);
      break;
    case 'R':  // Ins keeps its own toggle
      insert_ = !insert_;
      return Result::kContinue;
    case 'S':  // Del
      if (cursor_ < length) text_.erase(cursor_, 1);
      return Result::kContinue;
    default:
      if (IsFunctionKey(static_cast<unsigned char>(scan))) {
        return Result::kContinue;
      }
      return Result::kBell;  // Up, Down, Ctrl+Home, PgUp, Alt+letter, ...
  }
  insert_ = false;  // every movement key and Ctrl+End ends insert mode
  return Result::kContinue;
}

bool LineEditor::Type(char ch) {
  if (!insert_ && cursor_ < text_.size()) {
    text_[cursor_++] = ch;
    return true;
  }
  if (text_.size() >= kMaxLength) return false;
  text_.insert(cursor_++, 1, ch);
  return true;
}

}  // namespace veldrak
