/*
 * Translates what a terminal sends into the key strings the program compares: one code page 437
 * byte for a typed character, or a NUL and a PC scan code for a key without one. CursesTerminal
 * fills its key map once from FunctionKey and the two tables, asking terminfo for the named
 * capabilities first and then binding the fallback sequences. TypedCharacterKey and AltKey serve
 * single characters while keys are read. An empty result means that there is no such key, and the
 * reader goes on to the next input.
 */
#include "console/key_texts.h"

#include <array>
#include <utility>
#include <vector>

#include "console/cp437.h"
#include "console/keys.h"

namespace veldrak {
namespace {

using std::string_view_literals::operator""sv;

// PC scan codes beyond the ones the console names.
constexpr auto kCtrlUp = "\0\x8D"sv;
// The sv suffix takes the length from the literal, so each of these is two bytes long. Built from
// a plain char pointer, the text would end at the leading NUL and be empty.
constexpr auto kCtrlDown = "\0\x91"sv;
constexpr auto kCtrlPageUp = "\0\x84"sv;
constexpr auto kCtrlPageDown = "\0v"sv;
constexpr auto kCtrlInsert = "\0\x92"sv;
constexpr auto kCtrlDelete = "\0\x93"sv;
constexpr auto kAltHome = "\0\x97"sv;
constexpr auto kAltUp = "\0\x98"sv;
constexpr auto kAltPageUp = "\0\x99"sv;
constexpr auto kAltLeft = "\0\x9B"sv;
constexpr auto kAltRight = "\0\x9D"sv;
constexpr auto kAltEnd = "\0\x9F"sv;
constexpr auto kAltDown = "\0\xA0"sv;
constexpr auto kAltPageDown = "\0\xA1"sv;
constexpr auto kAltInsert = "\0\xA2"sv;
constexpr auto kAltDelete = "\0\xA3"sv;
constexpr auto kShiftTab = "\0\x0F"sv;

// In these names 5 stands for Ctrl and 3 for Alt, as in xterm's modifiers. kUP and kDN are Shift
// with a cursor key, which gives the plain key.
constexpr std::array kExtendedCapabilities{
    NamedKey{"kLFT5", keys::kCtrlLeft}, NamedKey{"kRIT5", keys::kCtrlRight},
    NamedKey{"kEND5", keys::kCtrlEnd},  NamedKey{"kHOM5", keys::kCtrlHome},
    NamedKey{"kUP5", kCtrlUp},          NamedKey{"kDN5", kCtrlDown},
    NamedKey{"kPRV5", kCtrlPageUp},     NamedKey{"kNXT5", kCtrlPageDown},
    NamedKey{"kIC5", kCtrlInsert},      NamedKey{"kDC5", kCtrlDelete},
    NamedKey{"kLFT3", kAltLeft},        NamedKey{"kRIT3", kAltRight},
    NamedKey{"kUP3", kAltUp},           NamedKey{"kDN3", kAltDown},
    NamedKey{"kHOM3", kAltHome},        NamedKey{"kEND3", kAltEnd},
    NamedKey{"kPRV3", kAltPageUp},      NamedKey{"kNXT3", kAltPageDown},
    NamedKey{"kIC3", kAltInsert},       NamedKey{"kDC3", kAltDelete},
    NamedKey{"kUP", keys::kUp},         NamedKey{"kDN", keys::kDown},
};

struct FixedSequence {
  std::string_view sequence;
  std::string_view key;
};

constexpr std::array kFixedSequences{
    // xterm-style modifier 5 is Ctrl.
    FixedSequence{"\x1b[1;5D", keys::kCtrlLeft},
    FixedSequence{"\x1b[1;5C", keys::kCtrlRight},
    FixedSequence{"\x1b[1;5F", keys::kCtrlEnd},
    FixedSequence{"\x1b[1;5H", keys::kCtrlHome},
    FixedSequence{"\x1b[1;5A", kCtrlUp},
    FixedSequence{"\x1b[1;5B", kCtrlDown},
    FixedSequence{"\x1b[5;5~", kCtrlPageUp},
    FixedSequence{"\x1b[6;5~", kCtrlPageDown},
    FixedSequence{"\x1b[2;5~", kCtrlInsert},
    FixedSequence{"\x1b[3;5~", kCtrlDelete},
    // Cursor keys in both cursor modes.
    FixedSequence{"\x1b[A", keys::kUp},
    FixedSequence{"\x1b[B", keys::kDown},
    FixedSequence{"\x1b[C", keys::kRight},
    FixedSequence{"\x1b[D", keys::kLeft},
    FixedSequence{"\x1bOA", keys::kUp},
    FixedSequence{"\x1bOB", keys::kDown},
    FixedSequence{"\x1bOC", keys::kRight},
    FixedSequence{"\x1bOD", keys::kLeft},
    // Home and End as tmux, xterm, rxvt and the Linux console send them.
    FixedSequence{"\x1b[1~", keys::kHome},
    FixedSequence{"\x1b[7~", keys::kHome},
    FixedSequence{"\x1b[H", keys::kHome},
    FixedSequence{"\x1bOH", keys::kHome},
    FixedSequence{"\x1b[4~", keys::kEnd},
    FixedSequence{"\x1b[8~", keys::kEnd},
    FixedSequence{"\x1b[F", keys::kEnd},
    FixedSequence{"\x1bOF", keys::kEnd},
    FixedSequence{"\x1b[2~", keys::kInsert},
    FixedSequence{"\x1b[3~", keys::kDelete},
    FixedSequence{"\x1b[5~", keys::kPageUp},
    FixedSequence{"\x1b[6~", keys::kPageDown},
    // Shift with a cursor key is the plain key on a PC.
    FixedSequence{"\x1b[1;2A", keys::kUp},
    FixedSequence{"\x1b[1;2B", keys::kDown},
    FixedSequence{"\x1b[1;2C", keys::kRight},
    FixedSequence{"\x1b[1;2D", keys::kLeft},
    FixedSequence{"\x1b[1;2H", keys::kHome},
    FixedSequence{"\x1b[1;2F", keys::kEnd},
    FixedSequence{"\x1b[Z", kShiftTab},
    // The numeric keypad in application mode still types its characters.
    FixedSequence{"\x1bOM", keys::kEnter},
    FixedSequence{"\x1bOp", "0"},
    FixedSequence{"\x1bOq", "1"},
    FixedSequence{"\x1bOr", "2"},
    FixedSequence{"\x1bOs", "3"},
    FixedSequence{"\x1bOt", "4"},
    FixedSequence{"\x1bOu", "5"},
    FixedSequence{"\x1bOv", "6"},
    FixedSequence{"\x1bOw", "7"},
    FixedSequence{"\x1bOx", "8"},
    FixedSequence{"\x1bOy", "9"},
    FixedSequence{"\x1bOn", "."},
    FixedSequence{"\x1bOk", "+"},
    FixedSequence{"\x1bOm", "-"},
    FixedSequence{"\x1bOj", "*"},
    FixedSequence{"\x1bOo", "/"},
};

// F1..F12 for each modifier, in the order of terminfo's function keys.
constexpr std::array<keys::FunctionKeyScans, 5> kFunctionKeyRows{{
    keys::kFunctionKeys,
    keys::kShiftFunctionKeys,
    keys::kCtrlFunctionKeys,
    {0, 0},  // Ctrl+Shift: no PC scan codes
    keys::kAltFunctionKeys,
}};

std::string ExtendedKey(int scan) {
  // The braces make a string of these two characters; parentheses would select the count-and-fill
  // constructor, and a count of '\0' gives an empty string.
  return std::string{'\0', static_cast<char>(scan)};
}

// Alt with Q..P, A..L, Z..M: the scan codes of those keys.
constexpr std::string_view kAltLetterRows[] = {"QWERTYUIOP", "ASDFGHJKL",
                                               "ZXCVBNM"};
// Parallel to kAltLetterRows: the scan code of each row's first letter, the others following by
// position. S is at 1 in the second row, so 30 + 1 = 31.
constexpr int kAltLetterRowStart[] = {16, 30, 44};

std::vector<KeySequence> BuildFallbackSequences() {
  std::vector<KeySequence> sequences;
  for (const FixedSequence& fixed : kFixedSequences) {
    // Copied with the view's length, so a key that starts with NUL stays whole.
    sequences.push_back({std::string(fixed.sequence), std::string(fixed.key)});
  }
  // The Linux console's F1-F5.
  for (int f = 1; f <= 5; ++f) {
    sequences.push_back({std::string("\x1b[[") + static_cast<char>('A' + f - 1),
                         FunctionKey(f)});
  }
  // xterm's function keys with a modifier: 2 Shift, 5 Ctrl, 3 Alt, in the
  // order of terminfo's kf13.., kf25.., kf49.. rows.
  constexpr std::array<std::pair<int, int>, 3> kModifiers{
      {{2, 12}, {5, 24}, {3, 48}}};
  // F5 to F12 in order; 16 and 22 are not used, so the codes cannot be computed from f.
  constexpr std::array<int, 8> kTildeCodes{15, 17, 18, 19, 20, 21, 23, 24};
  for (auto [modifier, first] : kModifiers) {
    std::string m = std::to_string(modifier);
    for (int f = 1; f <= 12; ++f) {
      // Ctrl+F3 is ESC [1;5R and becomes FunctionKey(24 + 3); Shift+F5 is ESC [15;2~ and becomes
      // FunctionKey(12 + 5).
      std::string sequence =
          f <= 4 ? "\x1b[1;" + m + static_cast<char>('P' + f - 1)
                 : "\x1b[" + std::to_string(kTildeCodes[f - 5]) + ";" + m + "~";
      sequences.push_back({sequence, FunctionKey(first + f)});
    }
  }
  return sequences;
}

}  // namespace

std::string TypedCharacterKey(char32_t ch) {
  if (ch == 0) return "";
  if (ch == 0x7F) return std::string(keys::kBackspace);
  // Control characters go through unchanged, so Ctrl+C arrives as byte 3.
  if (ch < 0x7F) return std::string(1, static_cast<char>(ch));
  auto cp437 = UnicodeToCp437(ch);
  // A code below 0x80 is refused here, because as a key it would be taken for an ASCII or control
  // character.
  if (!cp437 || *cp437 < 0x80) return "";
  return std::string(1, static_cast<char>(*cp437));
}

std::string AltKey(char32_t ch) {
  // Shift makes no difference to Alt with a letter. A capital O does not get here from
  // AfterEscape, which takes ESC O as the start of a sequence.
  if (ch >= 'a' && ch <= 'z') ch = ch - 'a' + 'A';
  if (ch >= 'A' && ch <= 'Z') {
    for (int row = 0; row < 3; ++row) {
      std::size_t at = kAltLetterRows[row].find(static_cast<char>(ch));
      if (at != std::string_view::npos) {
        return ExtendedKey(kAltLetterRowStart[row] + static_cast<int>(at));
      }
    }
  }
  // Alt+1..Alt+9, Alt+0, Alt+-, Alt+= are 120..131.
  if (ch >= '1' && ch <= '9') return ExtendedKey(120 + (ch - '1'));
  // 0 stands after 9 on the keyboard, so its code follows that of 9 (128).
  if (ch == '0') return ExtendedKey(129);
  if (ch == '-') return ExtendedKey(130);
  if (ch == '=') return ExtendedKey(131);
  if (ch == '\r') return ExtendedKey(0x1C);
  if (ch == '\b' || ch == 0x7F) return ExtendedKey(0x0E);
  if (ch == '\t') return ExtendedKey(0xA5);
  return "";
}

// Takes terminfo's numbering, twelve keys to a modifier row: 27 gives row 2 and index 2, which is
// Ctrl+F3.
std::string FunctionKey(int n) {
  if (n < 1) return "";
  int row = (n - 1) / 12;
  int index = (n - 1) % 12;  // 0 for F1
  // InitKeys asks for numbers up to 63, but the five rows end at 60.
  if (row >= static_cast<int>(kFunctionKeyRows.size())) return "";
  const keys::FunctionKeyScans& scans = kFunctionKeyRows[row];
  if (scans.f1 == 0) return "";
  // F11 and F12 have a base of their own, as their scan codes do not follow F10's: index 11 gives
  // scans.f11 + 1.
  return ExtendedKey(index < 10 ? scans.f1 + index : scans.f11 + index - 10);
}

std::span<const NamedKey> ExtendedKeyCapabilities() {
  return kExtendedCapabilities;
}

std::span<const KeySequence> FallbackKeySequences() {
  // Built on the first call and not changed afterwards, so the returned span stays valid between
  // calls.
  static const std::vector<KeySequence> sequences = BuildFallbackSequences();
  return sequences;
}

}  // namespace veldrak
