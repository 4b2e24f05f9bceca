#ifndef VELDRAK_CONSOLE_CP437_H_
#define VELDRAK_CONSOLE_CP437_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veldrak {

// The Unicode character that shows code page 437 character `ch`.
char32_t Cp437ToUnicode(std::uint8_t ch);
// The code page 437 character for a Unicode character, if it has one.
std::optional<std::uint8_t> UnicodeToCp437(char32_t code_point);

void AppendUtf8(std::string& out, char32_t code_point);
// UTF-8 screen text to code page 437; a character without a code page 437
// form becomes "?".
std::string Utf8ToCp437(std::string_view utf8);
std::string Cp437ToUtf8(std::string_view cp437);

}  // namespace veldrak

#endif  // VELDRAK_CONSOLE_CP437_H_
