#ifndef VELDRAK_CONSOLE_CURSES_KEY_CODES_H_
#define VELDRAK_CONSOLE_CURSES_KEY_CODES_H_

#include <string>
#include <unordered_map>

namespace veldrak {

// The key texts for the codes that curses hands out with its keypad on, for
// the terminal type of the open screen: the standard keys, the function
// keys, the extended keys terminfo names (their codes differ between
// terminal types), and codes of our own for the fallback sequences, which
// this defines in curses. Mouse reports are left to come as bytes.
std::unordered_map<int, std::string> CursesKeyTexts();

}  // namespace veldrak

#endif  // VELDRAK_CONSOLE_CURSES_KEY_CODES_H_
