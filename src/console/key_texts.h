#ifndef VELDRAK_CONSOLE_KEY_TEXTS_H_
#define VELDRAK_CONSOLE_KEY_TEXTS_H_

#include <span>
#include <string>
#include <string_view>

// The key texts that terminal input becomes, and the key sequences the
// terminal backend knows; plain data, tested without a terminal.
namespace veldrak {

// The key text for a character that the keyboard typed, or "" when the
// program cannot take it. ASCII control characters stay themselves (DEL is
// Backspace, NUL is dropped); other characters are taken only when code page
// 437 has them above ASCII, so a typed "♥" can never act as Ctrl+C.
std::string TypedCharacterKey(char32_t ch);

// The key text for Alt with a character typed right after ESC: Alt with a
// letter, a digit, "-", "=", ENTER, Backspace or Tab is an extended key;
// "" for the rest.
std::string AltKey(char32_t ch);

// The key text for terminfo's function key n (kf1..kf63: F1-F12, then the
// same with Shift, Ctrl, Ctrl+Shift, Alt), or "" where the PC keyboard has
// no scan code for it.
std::string FunctionKey(int n);

// A key that terminfo knows only by an extended capability name, and the
// sequences that stand for a key when the terminal description lacks them.
struct NamedKey {
  std::string_view name;
  std::string_view key;
};
struct KeySequence {
  std::string sequence;
  std::string key;
};

// Extended capabilities (kLFT5 and friends) to look up with tigetstr.
std::span<const NamedKey> ExtendedKeyCapabilities();
// Sequences to define where the terminal description leaves them unbound:
// Ctrl+arrows and modified function keys for screen-256color, Home/End for
// xterm inside tmux, the keypad ENTER for tmux-256color, the keypad digits
// in application mode. No sequence is a prefix of another.
std::span<const KeySequence> FallbackKeySequences();

}  // namespace veldrak

#endif  // VELDRAK_CONSOLE_KEY_TEXTS_H_
