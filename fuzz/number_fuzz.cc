// The number reader on any text: never -0 or a non-finite value, no fault
// but Overflow, and a plain decimal of at most 18 significant digits reads
// exactly as strtod reads it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/fault.h"
#include "console/number.h"

namespace {

// Digits with at most one point and nothing else, at most 18 of them
// significant (leading zeros do not count).
bool IsPlainDecimal(std::string_view text) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const veldrak::ScannedNumber scanned = veldrak::ScanNumber(text);
  if (!std::isfinite(scanned.value) ||
      (std::signbit(scanned.value) && scanned.value == 0)) {
    std::abort();
  }
  if (scanned.length > text.size()) std::abort();
  if (scanned.overflow && scanned.value != 0) std::abort();
  double value = 0;
  try {
    value = veldrak::NumberValue(text);
  } catch (const veldrak::Fault& fault) {
    if (fault.kind() != veldrak::FaultKind::kOverflow || !scanned.overflow) {
      std::abort();
    }
    return 0;
  }
  if (scanned.overflow || value != scanned.value) std::abort();
  if (IsPlainDecimal(text) && value != std::strtod(text.c_str(), nullptr)) {
    std::abort();
  }
  return 0;
}
