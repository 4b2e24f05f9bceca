#include "console/curses_key_codes.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <array>
#include <string_view>
#include <utility>

#include "console/key_texts.h"
#include "console/keys.h"

namespace veldrak {

std::unordered_map<int, std::string> CursesKeyTexts() {
  std::unordered_map<int, std::string> texts;
  static const std::array<std::pair<int, std::string_view>, 12> kCursesKeys{{
      {KEY_UP, keys::kUp},
      {KEY_DOWN, keys::kDown},
      {KEY_LEFT, keys::kLeft},
      {KEY_RIGHT, keys::kRight},
      {KEY_HOME, keys::kHome},
      {KEY_END, keys::kEnd},
      {KEY_PPAGE, keys::kPageUp},
      {KEY_NPAGE, keys::kPageDown},
      {KEY_IC, keys::kInsert},
      {KEY_DC, keys::kDelete},
      {KEY_BACKSPACE, keys::kBackspace},
      {KEY_ENTER, keys::kEnter},
  }};
  for (const auto& [code, key] : kCursesKeys) texts[code] = key;
  // Mouse reports go to the decoder whole, which drops them.
  keyok(KEY_MOUSE, FALSE);
  for (int n = 1; n <= 63; ++n) {
    std::string key = FunctionKey(n);
    if (!key.empty()) texts[KEY_F(n)] = key;
  }
  // Codes for extended keys differ between terminal types: ask terminfo.
  for (const NamedKey& named : ExtendedKeyCapabilities()) {
    std::string name(named.name);
    const char* sequence = tigetstr(name.c_str());
    if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) {
      continue;
    }
    int code = key_defined(sequence);
    if (code > 0) texts.try_emplace(code, named.key);
  }
  // Our own codes for sequences the description leaves out, far above the
  // ones curses hands out for extended capabilities.
  int next_code = 0x6000;
  for (const KeySequence& fallback : FallbackKeySequences()) {
    const char* sequence = fallback.sequence.c_str();
    int code = key_defined(sequence);
    if (code == 0) {
      if (define_key(sequence, next_code) == OK) {
        texts[next_code++] = fallback.key;
      }
    } else if (code > 0) {
      // Bound to a code we do not know yet (kfnd for "\E[1~", ...).
      texts.try_emplace(code, fallback.key);
    }
  }
  return texts;
}

}  // namespace veldrak
