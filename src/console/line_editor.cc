#include "console/line_editor.h"

#include <cctype>

#include "console/keys.h"

namespace veldrak {
namespace {

bool IsWordCharacter(char ch) {
  return std::isalnum(static_cast<unsigned char>(ch)) != 0;
}

// Control characters (and DEL) type nothing.
constexpr unsigned char kDel = 0x7f;
bool IsTypable(unsigned char ch) { return ch >= ' ' && ch != kDel; }

bool InRow(int scan, int first, int count) {
  return scan >= first && scan < first + count;
}

// Function keys, plain or with Shift, Ctrl or Alt, are ignored while typing.
bool IsFunctionKey(unsigned char scan) {
  for (const keys::FunctionKeyScans& row :
       {keys::kFunctionKeys, keys::kShiftFunctionKeys, keys::kCtrlFunctionKeys,
        keys::kAltFunctionKeys}) {
    if (InRow(scan, row.f1, 10) || InRow(scan, row.f11, 2)) return true;
  }
  return false;
}

}  // namespace

LineEditor::Result LineEditor::HandleKey(std::string_view key) {
  if (keys::IsExtended(key)) return HandleExtended(keys::ScanCode(key));
  if (key.size() != 1) return Result::kContinue;
  if (key == keys::kEnter) {
    insert_ = false;
    return Result::kDone;
  }
  if (key == keys::kCtrlC) return Result::kBreak;
  if (key == keys::kEsc || key == keys::kCtrlU) {
    text_.clear();
    cursor_ = 0;
    insert_ = false;
    return Result::kContinue;
  }
  if (key == keys::kBackspace) {
    if (cursor_ > 0) {
      text_.erase(--cursor_, 1);
    } else if (!text_.empty()) {
      text_.erase(0, 1);
    }
    return Result::kContinue;
  }
  if (key == keys::kTab) {
    const std::size_t blanks = 8 - cursor_ % 8;
    for (std::size_t i = 0; i < blanks; ++i) {
      if (!Type(' ')) return Result::kBell;
    }
    return Result::kContinue;
  }
  const unsigned char ch = static_cast<unsigned char>(key[0]);
  if (!IsTypable(ch)) return Result::kBell;
  return Type(key[0]) ? Result::kContinue : Result::kBell;
}

LineEditor::Result LineEditor::HandleExtended(unsigned char scan) {
  using keys::ScanCode;
  const std::size_t length = text_.size();
  switch (scan) {
    case ScanCode(keys::kLeft):
      if (cursor_ > 0) --cursor_;
      break;
    case ScanCode(keys::kRight):  // at the end it lengthens the line by a blank
      if (cursor_ < length) {
        ++cursor_;
      } else if (length < kMaxLength) {
        text_ += ' ';
        ++cursor_;
      } else {
        return Result::kBell;
      }
      break;
    case ScanCode(keys::kCtrlLeft):  // start of the previous word
      while (cursor_ > 0 && !IsWordCharacter(text_[cursor_ - 1])) --cursor_;
      while (cursor_ > 0 && IsWordCharacter(text_[cursor_ - 1])) --cursor_;
      break;
    case ScanCode(keys::kCtrlRight):  // start of the next word
      while (cursor_ < length && IsWordCharacter(text_[cursor_])) ++cursor_;
      while (cursor_ < length && !IsWordCharacter(text_[cursor_])) ++cursor_;
      break;
    case ScanCode(keys::kHome):
      cursor_ = 0;
      break;
    case ScanCode(keys::kEnd):
      cursor_ = length;
      break;
    case ScanCode(keys::kCtrlEnd):
      text_.erase(cursor_);
      break;
    case ScanCode(keys::kInsert):  // keeps its own toggle
      insert_ = !insert_;
      return Result::kContinue;
    case ScanCode(keys::kDelete):
      if (cursor_ < length) text_.erase(cursor_, 1);
      return Result::kContinue;
    default:
      if (IsFunctionKey(scan)) return Result::kContinue;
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
