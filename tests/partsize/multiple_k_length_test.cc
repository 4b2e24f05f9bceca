#include "partsize/multiple_k_length.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "partsize/part_size_screens.h"

namespace veldrak {
namespace {

using support::At;
using support::Block;
using support::ExpectRows;
using support::ExpectScreen;
using support::Merged;
using support::Pair;
using support::PartSizeScreenTest;
using support::Rows;
using support::Value;

const Rows kTitles =
    Merged(support::kPartSizeTitle,
           Block(5, {At(32, "╔══════════════╗"), At(32, "║  MULTIPLE K  ║"),
                     At(32, "╚══════════════╝")}));
const std::string kDistancePrompt = At(9, "      DISTANCE TO BEND =  ");
const std::string kRadiusPrompt = At(9, "           BEND RADIUS = ");
const std::string kHint = At(10, "OR PRESS <ENTER> FOR RESULT");

Rows Running(std::string_view D, std::string_view oml, std::string_view iml,
             std::string_view A, std::string_view R, std::string_view K) {
  return Merged(
      kTitles,
      {{11, Pair(34, "ENTERED LENGTH = " + std::string(D), 65,
                 "A = " + std::string(A))},
       {12, Pair(45, "OML = " + std::string(oml), 65, "R = " + std::string(R))},
       {13, Pair(45, "IML = " + std::string(iml), 65, "K = " + std::string(K))},
       {16, kDistancePrompt}});
}

Rows Results(std::string_view T, std::string_view length) {
  return support::ThicknessAndLength(kTitles, T, length);
}

using MultipleKLengthTest = PartSizeScreenTest;

// Distance 2, bend 0.06/90, distance 3, bend 0.12/45, distance 1.5.
void TwoBends(support::ScriptTerminal& terminal, std::string_view run) {
  support::TypeNamedLines(terminal, run,
                          {{"first distance", "2"},
                           {"thickness", "0.06"},
                           {"first radius", "0.06"},
                           {"first angle", "90"},
                           {"after first bend", "3"},
                           {"second radius", "0.12"},
                           {"second angle", "45"},
                           {"after second bend", "1.5"},
                           {"last radius", ""}});
}

TEST_F(MultipleKLengthTest, TwoBendsRunningValuesResultsAndRestart) {
  TwoBends(terminal_, "");
  terminal_.Mark("results").Type("5").Mark("after wrong key").Type("1");
  TwoBends(terminal_, "again ");
  terminal_.Mark("results again").Enter();

  MultipleKLength(console_);

  ExpectScreen(terminal_.At("first distance"),
               Merged(kTitles, {{16, kDistancePrompt}}));
  ExpectScreen(terminal_.At("thickness"),
               Merged(kTitles, {{16, At(9, "    MATERIAL THICKNESS = ")}}));
  // No hint at the first bend.
  ExpectScreen(terminal_.At("first radius"),
               Merged(kTitles, {{16, kRadiusPrompt}}));
  ExpectScreen(terminal_.At("first angle"),
               Merged(kTitles, {{16, At(9, "            BEND ANGLE =  ")}}));
  ExpectScreen(terminal_.At("after first bend"),
               Running("  2.0000", "  2.0000", "  1.8963", " 90.0000",
                       "  0.0600", "  0.1037"));
  ExpectScreen(terminal_.At("second radius"),
               Merged(kTitles, {{16, kRadiusPrompt}, {18, kHint}}));
  ExpectScreen(terminal_.At("after second bend"),
               Running("  3.0000", "  4.8963", "  4.8623", " 45.0000",
                       "  0.1200", "  0.0339"));
  ExpectScreen(terminal_.At("last radius"),
               Merged(kTitles, {{16, kRadiusPrompt}, {18, kHint}}));
  const Rows results = Results(" 0.0600", " 6.3623");
  ExpectScreen(terminal_.At("results"), results);
  ExpectScreen(terminal_.At("after wrong key"), results);
  EXPECT_EQ(terminal_.BellsBetween("results", "after wrong key"), 1u);
  // Restart forgets everything: the thickness is asked again.
  ExpectScreen(terminal_.At("again first distance"),
               Merged(kTitles, {{16, kDistancePrompt}}));
  ExpectScreen(terminal_.At("again thickness"),
               Merged(kTitles, {{16, At(9, "    MATERIAL THICKNESS = ")}}));
  ExpectScreen(terminal_.At("again first radius"),
               Merged(kTitles, {{16, kRadiusPrompt}}));
  ExpectScreen(terminal_.At("results again"), results);
  ExpectLeftForMenu();
}

struct Case {
  const char* name;
  std::vector<std::string> entries;  // each ended with ENTER
  std::string T, length;
};

// A failure names its case, not a dump of its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class MultipleKLengthCaseTest : public PartSizeScreenTest,
                                public ::testing::WithParamInterface<Case> {};

TEST_P(MultipleKLengthCaseTest, Results) {
  for (const std::string& entry : GetParam().entries) terminal_.Line(entry);
  terminal_.Mark("results").Esc();
  MultipleKLength(console_);
  ExpectScreen(terminal_.At("results"),
               Results(GetParam().T, GetParam().length));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MultipleKLengthCaseTest,
    ::testing::Values(
        // The same as one K-factor for all.
        Case{"OneBend",
             {"2", "0.06", "0.06", "90", "3", ""},
             " 0.0600",
             " 4.8963"},
        // ENTER at a distance: the K-factor of the last bend stays on.
        Case{"EnterAtDistance",
             {"2", "0.06", "0.06", "90", "3", "0.06", "90", ""},
             " 0.0600",
             " 4.8963"},
        Case{"EnterAtFirstDistance", {""}, " 0.0000", " 0.0000"},
        // A flat blank: no angle asked.
        Case{"EnterAtFirstRadius", {"2", "0.06", ""}, " 0.0600", " 2.0000"},
        // A total not yet positive: radius 0 asks for a distance again,
        // and the bend's K-factor comes off once more.
        Case{"RadiusZeroWhileNegative",
             {"0.05", "0.06", "0.06", "90", "0.05", "", "3", ""},
             " 0.0600",
             " 2.8925"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MultipleKLengthTest, ThicknessOfZeroIsAskedAgain) {
  terminal_.Line("2").Line("").Line("0.06").Line("90").Line("3");
  terminal_.Mark("second bend").Line("0.06");
  terminal_.Mark("second radius").Line("0.06").Line("90").Line("0").Esc();
  MultipleKLength(console_);
  ExpectScreen(terminal_.At("second bend"),
               Merged(kTitles, {{16, At(9, "    MATERIAL THICKNESS = ")}}));
  ExpectRows(terminal_.At("second radius"), {{16, kRadiusPrompt}, {18, kHint}});
}

}  // namespace
}  // namespace veldrak
