#ifndef VELDRAK_FUZZ_FUZZ_KEYS_H_
#define VELDRAK_FUZZ_FUZZ_KEYS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/keys.h"

namespace veldrak::fuzz {

// Turns fuzz bytes into the key texts the console hands out: bytes from
// 0x20 up are typed characters (code page 437, so 0x80-0xff too); the
// bytes below pick the named keys, extended keys and idle ticks (""), so
// that every key a user can press is a single byte away.
class KeyStream {
 public:
  KeyStream(const std::uint8_t* data, std::size_t size)
      : data_(data), size_(size) {}

  bool empty() const { return pos_ >= size_; }

  std::string Next() {
    const std::uint8_t byte = data_[pos_++];
    if (byte >= 0x20) return std::string(1, static_cast<char>(byte));
    static constexpr std::array<std::string_view, 32> kNamed = {
        keys::kEnter,
        keys::kEsc,
        keys::kBackspace,
        keys::kTab,
        keys::kCtrlU,
        keys::kUp,
        keys::kDown,
        keys::kLeft,
        keys::kRight,
        keys::kHome,
        keys::kEnd,
        keys::kPageUp,
        keys::kPageDown,
        keys::kInsert,
        keys::kDelete,
        keys::kCtrlLeft,
        keys::kCtrlRight,
        keys::kCtrlEnd,
        keys::kCtrlHome,
        "",
        keys::kEnter,
        keys::kEnter,
        keys::kEsc,
        "\x01",
        "\x7f",
        std::string_view("\0;", 2),
        std::string_view("\0D", 2),
        std::string_view("\0\x85", 2),
        std::string_view("\0\x01", 2),
        std::string_view("\0", 1),
        "\x1a",
        keys::kCtrlC};
    return std::string(kNamed[byte]);
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace veldrak::fuzz

#endif  // VELDRAK_FUZZ_FUZZ_KEYS_H_
