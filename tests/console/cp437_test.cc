#include "console/cp437.h"

#include <gtest/gtest.h>

namespace veldrak {
namespace {

TEST(Cp437Test, EveryCharacterRoundTripsThroughUnicode) {
  for (int ch = 1; ch < 256; ++ch) {
    auto back = UnicodeToCp437(Cp437ToUnicode(static_cast<std::uint8_t>(ch)));
    ASSERT_TRUE(back.has_value()) << ch;
    EXPECT_EQ(*back, ch);
  }
}

TEST(Cp437Test, BoxTextAndDegreeSign) {
  EXPECT_EQ(Utf8ToCp437("╔═╗90°"),
            "\xC9\xCD\xBB"
            "90\xF8");
  EXPECT_EQ(Cp437ToUtf8("\xC9\xCD\xBB"
                        "90\xF8"),
            "╔═╗90°");
  EXPECT_FALSE(UnicodeToCp437(U'€').has_value());
  EXPECT_EQ(Utf8ToCp437("€"), "?");
}

}  // namespace
}  // namespace veldrak
