#include "console/cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace veldrak {
namespace {

// Code page 437 as shown on a PC screen; character 0 shows as a blank.
constexpr std::array<char16_t, 256> kCp437 = {
    u' ',      u'\u263A', u'\u263B', u'\u2665', u'\u2666', u'\u2663', u'\u2660',
    u'\u2022', u'\u25D8', u'\u25CB', u'\u25D9', u'\u2642', u'\u2640', u'\u266A',
    u'\u266B', u'\u263C', u'\u25BA', u'\u25C4', u'\u2195', u'\u203C', u'\u00B6',
    u'\u00A7', u'\u25AC', u'\u21A8', u'\u2191', u'\u2193', u'\u2192', u'\u2190',
    u'\u221F', u'\u2194', u'\u25B2', u'\u25BC', u' ',      u'!',      u'"',
    u'#',      u'$',      u'%',      u'&',      u'\'',     u'(',      u')',
    u'*',      u'+',      u',',      u'-',      u'.',      u'/',      u'0',
    u'1',      u'2',      u'3',      u'4',      u'5',      u'6',      u'7',
    u'8',      u'9',      u':',      u';',      u'<',      u'=',      u'>',
    u'?',      u'@',      u'A',      u'B',      u'C',      u'D',      u'E',
    u'F',      u'G',      u'H',      u'I',      u'J',      u'K',      u'L',
    u'M',      u'N',      u'O',      u'P',      u'Q',      u'R',      u'S',
    u'T',      u'U',      u'V',      u'W',      u'X',      u'Y',      u'Z',
    u'[',      u'\\',     u']',      u'^',      u'_',      u'`',      u'a',
    u'b',      u'c',      u'd',      u'e',      u'f',      u'g',      u'h',
    u'i',      u'j',      u'k',      u'l',      u'm',      u'n',      u'o',
    u'p',      u'q',      u'r',      u's',      u't',      u'u',      u'v',
    u'w',      u'x',      u'y',      u'z',      u'{',      u'|',      u'}',
    u'~',      u'\u2302', u'\u00C7', u'\u00FC', u'\u00E9', u'\u00E2', u'\u00E4',
    u'\u00E0', u'\u00E5', u'\u00E7', u'\u00EA', u'\u00EB', u'\u00E8', u'\u00EF',
    u'\u00EE', u'\u00EC', u'\u00C4', u'\u00C5', u'\u00C9', u'\u00E6', u'\u00C6',
    u'\u00F4', u'\u00F6', u'\u00F2', u'\u00FB', u'\u00F9', u'\u00FF', u'\u00D6',
    u'\u00DC', u'\u00A2', u'\u00A3', u'\u00A5', u'\u20A7', u'\u0192', u'\u00E1',
    u'\u00ED', u'\u00F3', u'\u00FA', u'\u00F1', u'\u00D1', u'\u00AA', u'\u00BA',
    u'\u00BF', u'\u2310', u'\u00AC', u'\u00BD', u'\u00BC', u'\u00A1', u'\u00AB',
    u'\u00BB', u'\u2591', u'\u2592', u'\u2593', u'\u2502', u'\u2524', u'\u2561',
    u'\u2562', u'\u2556', u'\u2555', u'\u2563', u'\u2551', u'\u2557', u'\u255D',
    u'\u255C', u'\u255B', u'\u2510', u'\u2514', u'\u2534', u'\u252C', u'\u251C',
    u'\u2500', u'\u253C', u'\u255E', u'\u255F', u'\u255A', u'\u2554', u'\u2569',
    u'\u2566', u'\u2560', u'\u2550', u'\u256C', u'\u2567', u'\u2568', u'\u2564',
    u'\u2565', u'\u2559', u'\u2558', u'\u2552', u'\u2553', u'\u256B', u'\u256A',
    u'\u2518', u'\u250C', u'\u2588', u'\u2584', u'\u258C', u'\u2590', u'\u2580',
    u'\u03B1', u'\u00DF', u'\u0393', u'\u03C0', u'\u03A3', u'\u03C3', u'\u00B5',
    u'\u03C4', u'\u03A6', u'\u0398', u'\u03A9', u'\u03B4', u'\u221E', u'\u03C6',
    u'\u03B5', u'\u2229', u'\u2261', u'\u00B1', u'\u2265', u'\u2264', u'\u2320',
    u'\u2321', u'\u00F7', u'\u2248', u'\u00B0', u'\u2219', u'\u00B7', u'\u221A',
    u'\u207F', u'\u00B2', u'\u25A0', u'\u00A0',
};

using ReverseEntry = std::pair<char32_t, std::uint8_t>;

// Unicode to code page 437, sorted by code point for binary search.
const std::array<ReverseEntry, 259>& ReverseTable() {
  static const auto table = [] {
    std::array<ReverseEntry, 259> t{};
    for (int i = 1; i < 256; ++i) t[i - 1] = {kCp437[i], std::uint8_t(i)};
    // Look-alikes that keyboards produce for three Greek letters.
    t[255] = {U'\u03B2', 0xE1};  // beta for sharp s
    t[256] = {U'\u03BC', 0xE6};  // mu for micro sign
    t[257] = {U'\u2126', 0xEA};  // ohm sign for omega
    t[258] = {U'\0', 0};         // never matched: code points start at 1
    std::sort(t.begin(), t.end());
    return t;
  }();
  return table;
}

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t ch) { return kCp437[ch]; }

std::optional<std::uint8_t> UnicodeToCp437(char32_t code_point) {
  if (code_point == 0) return std::nullopt;
  const auto& table = ReverseTable();
  auto it =
      std::lower_bound(table.begin(), table.end(), ReverseEntry{code_point, 0});
  if (it == table.end() || it->first != code_point) return std::nullopt;
  return it->second;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1   ? lead
                 : length == 2 ? lead & 0x1F
                 : length == 3 ? lead & 0x0F
                               : lead & 0x07;
    for (int k = 1; k < length && i + k < utf8.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    i += length;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(UnicodeToCp437(c).value_or('?'));
    }
  }
  return out;
}

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  for (char ch : cp437) {
    AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(ch)));
  }
  return out;
}

std::string_view Cp437Texts::Convert(std::string_view utf8) {
  const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char ch) {
    return static_cast<unsigned char>(ch) < 0x80;
  });
  if (ascii) return utf8;
  // Bounded: passing texts at ever new addresses must not pile up.
  constexpr std::size_t kMaxEntries = 1024;
  if (entries_.size() >= kMaxEntries) entries_.clear();
  Entry& entry = entries_[utf8.data()];
  if (entry.utf8 != utf8) {
    entry.utf8 = utf8;
    entry.cp437 = Utf8ToCp437(utf8);
  }
  return entry.cp437;
}

}  // namespace veldrak
