#ifndef VELDRAK_FUZZ_PLAIN_DECIMAL_H_
#define VELDRAK_FUZZ_PLAIN_DECIMAL_H_

#include <string_view>

namespace veldrak::fuzz {

// Digits with at most one point and nothing else, at most 18 of them
// significant (leading zeros do not count): a text strtod reads exactly as
// the number reader must.
inline bool IsPlainDecimal(std::string_view text) {
  bool point = false, digit = false, leading = true;
  int significant = 0;
  for (char ch : text) {
    if (ch == '.' && !point) {
      point = true;
    } else if (ch >= '0' && ch <= '9') {
      digit = true;
      if (ch != '0') leading = false;
      if (!leading) ++significant;
    } else {
      return false;
    }
  }
  return digit && significant <= 18;
}

}  // namespace veldrak::fuzz

#endif  // VELDRAK_FUZZ_PLAIN_DECIMAL_H_
