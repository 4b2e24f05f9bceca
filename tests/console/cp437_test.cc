#include "console/cp437.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(Cp437Test, TextsConvertedOnceStillFollowTheirContent) {
  Cp437Texts texts;
  EXPECT_EQ(texts.Convert("╔═╗"), "\xC9\xCD\xBB");
  EXPECT_EQ(texts.Convert("╔═╗"), "\xC9\xCD\xBB");
  EXPECT_EQ(texts.Convert("plain"), "plain");
  // A buffer printed, changed and printed again at the same address.
  std::string passing = "90°";
  EXPECT_EQ(texts.Convert(passing), "90\xF8");
  passing[0] = '4';
  EXPECT_EQ(texts.Convert(passing), "40\xF8");
  EXPECT_EQ(texts.Convert(std::string_view(passing).substr(0, 2)), "40");
  passing = "║│";
  EXPECT_EQ(texts.Convert(passing), "\xBA\xB3");
}

}  // namespace
}  // namespace veldrak
