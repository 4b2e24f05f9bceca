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

// F1..F10 are scan codes ';' (59) to 'D' (68); F11 and F12 are 133 and 134.
inline constexpr char kF1Scan = ';';
inline constexpr char kF10Scan = 'D';
inline constexpr char kF11Scan = static_cast<char>(133);
inline constexpr char kF12Scan = static_cast<char>(134);

}  // namespace veldrak::keys

#endif  // VELDRAK_CONSOLE_KEYS_H_
