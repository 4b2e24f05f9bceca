#ifndef VELDRAK_CONSOLE_CP437_H_
#define VELDRAK_CONSOLE_CP437_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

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

// Screen texts are constants printed again and again: each one is
// converted to code page 437 once, at first use, and found again by its
// address. Its content is checked on every use, so a passing text that
// reuses an address is converted afresh. Plain ASCII needs no conversion.
class Cp437Texts {
 public:
  // The text in code page 437; valid until the next call.
  std::string_view Convert(std::string_view utf8);

 private:
  struct Entry {
    std::string utf8;
    std::string cp437;
  };
  std::unordered_map<const char*, Entry> entries_;
};

}  // namespace veldrak

#endif  // VELDRAK_CONSOLE_CP437_H_
