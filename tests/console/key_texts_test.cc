#include "console/key_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "console/keys.h"

namespace veldrak {
namespace {

using std::string_literals::operator""s;

std::string Hex(std::string_view text) {
  std::string hex;
  for (unsigned char ch : text) {
    hex += "0123456789abcdef"[ch >> 4];
    hex += "0123456789abcdef"[ch & 15];
    hex += ' ';
  }
  return hex;
}

TEST(CursesKeysTest, TypedCharacters) {
  struct Case {
    char32_t typed;
    std::string key;
  };
  const Case cases[] = {
      {U'a', "a"},
      {U'Q', "Q"},
      {U'~', "~"},
      {U'\r', "\r"},
      {U'\x1b', "\x1b"},
      {U'\t', "\t"},
      {U'\b', "\b"},
      {U'\x7f', "\b"},
      {U'\x03', "\x03"},
      {U'\x15', "\x15"},
      {U'\0', ""},
      {U'é', "\x82"},
      {U'½', "\xAB"},
      {U'─', "\xC4"},
      {U'°', "\xF8"},
      {U'β', "\xE1"},
      {U'\u00A0', "\xFF"},
      // Code page 437 draws these at control positions; typed, they must
      // not turn into Ctrl+C, Ctrl+A or DEL.
      {U'♥', ""},
      {U'☺', ""},
      {U'⌂', ""},
      {U'€', ""},
      {U'\u4E00', ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Hex(TypedCharacterKey(c.typed)), Hex(c.key))
        << "U+" << std::hex << static_cast<unsigned>(c.typed);
  }
}

TEST(CursesKeysTest, FunctionKeysGivePcScanCodes) {
  struct Case {
    int n;
    std::string key;
  };
  const Case cases[] = {
      {1, "\0;"s},     {4, "\0>"s},  {10, "\0D"s}, {11, "\0\x85"s},
      {12, "\0\x86"s}, {13, "\0T"s}, {22, "\0]"s}, {23, "\0\x87"s},
      {24, "\0\x88"s}, {25, "\0^"s}, {34, "\0g"s}, {36, "\0\x8A"s},
      {37, ""},        {48, ""},     {49, "\0h"s}, {58, "\0q"s},
      {60, "\0\x8C"s}, {0, ""},      {61, ""},     {100, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Hex(FunctionKey(c.n)), Hex(c.key)) << "kf" << c.n;
  }
}

TEST(CursesKeysTest, AltKeys) {
  struct Case {
    char32_t ch;
    std::string key;
  };
  const Case cases[] = {
      {U'q', "\0\x10"s},
      {U'Q', "\0\x10"s},
      {U'p', "\0\x19"s},
      {U'a', "\0\x1E"s},
      {U'l', "\0&"s},
      {U'z', "\0,"s},
      {U'm',
       "\0"
       "2"s},
      {U'1', "\0x"s},
      {U'9', "\0\x80"s},
      {U'0', "\0\x81"s},
      {U'-', "\0\x82"s},
      {U'=', "\0\x83"s},
      {U'\r', "\0\x1C"s},
      {U'\x7f', "\0\x0E"s},
      {U'\t', "\0\xA5"s},
      {U',', ""},
      {U'[', ""},
      {U'é', ""},
      {U'\x03', ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Hex(AltKey(c.ch)), Hex(c.key))
        << "U+" << std::hex << static_cast<unsigned>(c.ch);
  }
}

// A sequence that is the start of another would hide the longer one from
// the terminal's key decoding.
TEST(CursesKeysTest, FallbackSequencesAreUnambiguous) {
  auto sequences = FallbackKeySequences();
  ASSERT_FALSE(sequences.empty());
  for (const KeySequence& a : sequences) {
    EXPECT_EQ(a.sequence.substr(0, 1), "\x1b") << Hex(a.sequence);
    EXPECT_GE(a.sequence.size(), 3u) << Hex(a.sequence);
    EXPECT_FALSE(a.key.empty()) << Hex(a.sequence);
    for (const KeySequence& b : sequences) {
      if (&a == &b) continue;
      EXPECT_FALSE(b.sequence.starts_with(a.sequence))
          << Hex(a.sequence) << "is the start of " << Hex(b.sequence);
    }
  }
}

TEST(CursesKeysTest, FallbackSequencesForTerminalsThatLackThem) {
  struct Case {
    std::string sequence;
    std::string key;
  };
  const Case cases[] = {
      {"\x1b[1;5D", "\0s"s},     {"\x1b[1;5C", "\0t"s}, {"\x1b[1;5F", "\0u"s},
      {"\x1b[1;5H", "\0w"s},     {"\x1b[1~", "\0G"s},   {"\x1b[7~", "\0G"s},
      {"\x1b[H", "\0G"s},        {"\x1b[4~", "\0O"s},   {"\x1b[8~", "\0O"s},
      {"\x1b[F", "\0O"s},        {"\x1bOM", "\r"},      {"\x1bOw", "7"},
      {"\x1b[1;2P", "\0T"s},     {"\x1b[1;5P", "\0^"s}, {"\x1b[15;5~", "\0b"s},
      {"\x1b[24;3~", "\0\x8C"s},
  };
  auto sequences = FallbackKeySequences();
  for (const Case& c : cases) {
    auto it = std::find_if(
        sequences.begin(), sequences.end(),
        [&](const KeySequence& s) { return s.sequence == c.sequence; });
    ASSERT_NE(it, sequences.end()) << Hex(c.sequence);
    EXPECT_EQ(Hex(it->key), Hex(c.key)) << Hex(c.sequence);
  }
}

TEST(CursesKeysTest, ExtendedCapabilitiesForCtrlKeys) {
  auto names = ExtendedKeyCapabilities();
  auto key_of = [&](std::string_view name) {
    for (const NamedKey& named : names) {
      if (named.name == name) return std::string(named.key);
    }
    return std::string("missing");
  };
  EXPECT_EQ(Hex(key_of("kLFT5")), Hex(keys::kCtrlLeft));
  EXPECT_EQ(Hex(key_of("kRIT5")), Hex(keys::kCtrlRight));
  EXPECT_EQ(Hex(key_of("kEND5")), Hex(keys::kCtrlEnd));
  EXPECT_EQ(Hex(key_of("kHOM5")), Hex(keys::kCtrlHome));
}

}  // namespace
}  // namespace veldrak
