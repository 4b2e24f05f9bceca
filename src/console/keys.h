#ifndef VELDRAK_CONSOLE_KEYS_H_
#define VELDRAK_CONSOLE_KEYS_H_

#include <string_view>

// Key texts as the console hands them out. An ordinary key is its one code
// page 437 character; an extended key is character 0 followed by its scan
// code (PollKey form; WaitKey keeps only the character 0).
namespace veldrak::keys {

inline constexpr std::string_view kEnter{"\r"};
inline constexpr std::string_view kEsc{"\x1b"};
inline constexpr std::string_view kBackspace{"\b"};
inline constexpr std::string_view kTab{"\t"};
inline constexpr std::string_view kCtrlC{"\x03"};
inline constexpr std::string_view kCtrlU{"\x15"};
inline constexpr std::string_view kExtended{"\0", 1};

inline constexpr std::string_view kUp{"\0H", 2};
inline constexpr std::string_view kDown{"\0P", 2};
inline constexpr std::string_view kLeft{"\0K", 2};
inline constexpr std::string_view kRight{"\0M", 2};
inline constexpr std::string_view kHome{"\0G", 2};
inline constexpr std::string_view kEnd{"\0O", 2};
inline constexpr std::string_view kPageUp{"\0I", 2};
inline constexpr std::string_view kPageDown{"\0Q", 2};
inline constexpr std::string_view kInsert{"\0R", 2};
inline constexpr std::string_view kDelete{"\0S", 2};
inline constexpr std::string_view kCtrlLeft{"\0s", 2};
inline constexpr std::string_view kCtrlRight{"\0t", 2};
inline constexpr std::string_view kCtrlEnd{"\0u", 2};
inline constexpr std::string_view kCtrlHome{"\0w", 2};

// The scan codes of F1 (F2..F10 follow it) and of F11 (F12 follows it),
// plain and with one modifier.
struct FunctionKeyScans {
  int f1;
  int f11;
};
inline constexpr FunctionKeyScans kFunctionKeys{';', 133};
inline constexpr FunctionKeyScans kShiftFunctionKeys{84, 135};
inline constexpr FunctionKeyScans kCtrlFunctionKeys{94, 137};
inline constexpr FunctionKeyScans kAltFunctionKeys{104, 139};

// Whether `key` is an extended key (PollKey form).
constexpr bool IsExtended(std::string_view key) {
  return key.size() == 2 && key.starts_with(kExtended);
}

// The scan code of an extended key, so that keys can be switched on.
constexpr unsigned char ScanCode(std::string_view extended_key) {
  return static_cast<unsigned char>(extended_key[1]);
}

}  // namespace veldrak::keys

#endif  // VELDRAK_CONSOLE_KEYS_H_
