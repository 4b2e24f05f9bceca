#include "frame/key_choice.h"

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "frame/calculator_frame.h"
#include "math/fault.h"
#include "support/screen_expect.h"
#include "support/script_terminal.h"

namespace veldrak {
namespace {

using support::At;
using support::ExpectRows;
using support::Padded;
using support::ScriptTerminal;

// A choice whose drawing counts itself: what another key redraws shows in
// the count and in whether a stray line survives.
struct Counted {
  int draws = 0;
  int stays = 0;
};

KeyChoice CountedChoice(Console& console, Counted& counted, Redraw redraw) {
  return {.draw =
              [&console, &counted] {
                ++counted.draws;
                console.Locate(6, 1);
                console.PrintLine("drawn " + std::to_string(counted.draws));
              },
          .actions = {{"s",
                       [&counted] {
                         ++counted.stays;
                         return Then::kStay;
                       }},
                      {"\r", [] { return Then::kLeave; }}},
          .after_other_key = redraw};
}

TEST(ChooseKeyTest, OfferedKeysActOtherKeysRingAndRedrawAsTold) {
  const struct {
    Redraw redraw;
    int draws;        // after "s", "x", ENTER
    bool stray_kept;  // a line drawn before the wrong key
  } cases[] = {
      {Redraw::kInPlace, 3, true},
      {Redraw::kAfterClear, 3, false},
      {Redraw::kNone, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.redraw));
    ScriptTerminal terminal;
    Console console(terminal);
    console.ResetTextWindow();
    console.SetTextWindow(5, 25);
    console.Locate(10, 1);
    console.PrintLine("stray");
    Counted counted;
    terminal.Type("s").Type("x").Mark("after x").Enter();
    ChooseKey(console, CountedChoice(console, counted, c.redraw));
    EXPECT_EQ(counted.stays, 1);
    EXPECT_EQ(counted.draws, c.draws);
    EXPECT_EQ(terminal.bells().size(), 1u);
    ExpectRows(terminal.At("after x"),
               {{10, Padded(c.stray_kept ? "stray" : "")}});
  }
}

TEST(ChooseKeyTest, PollVariantRunsIdleUntilAKey) {
  ScriptTerminal terminal;
  Console console(terminal);
  console.ResetTextWindow();
  Counted counted;
  int idles = 0;
  KeyChoice choice = CountedChoice(console, counted, Redraw::kInPlace);
  choice.idle = [&] { ++idles; };
  terminal.Idle(3).Enter();
  ChooseKey(console, choice);
  EXPECT_EQ(idles, 3);
  EXPECT_EQ(counted.draws, 1);
}

TEST(ChooseKeyTest, ARedrawThatChangesNothingIsNotRepeated) {
  ScriptTerminal terminal;
  Console console(terminal);
  console.ResetTextWindow();
  int draws = 0;
  KeyChoice choice{.draw =
                       [&] {
                         ++draws;
                         console.Locate(6, 1);
                         console.PrintLine("the same every time");
                       },
                   .actions = {{"\r", [] { return Then::kLeave; }}}};
  // The first wrong key shows that a redraw changes nothing; the next ones
  // only ring, and the screen stays the same.
  terminal.Type("x").Mark("first").Type("y").Type("z").Mark("last").Enter();
  ChooseKey(console, choice);
  EXPECT_EQ(draws, 2);
  EXPECT_EQ(terminal.bells().size(), 3u);
  EXPECT_TRUE(terminal.At("first").SameAs(terminal.At("last")));
  ExpectRows(terminal.At("last"), {{6, Padded("the same every time")}});
}

TEST(ChooseKeyTest, AWrongKeyRedrawsOnlyTheLivePartsOfAnUnchangedScreen) {
  ScriptTerminal terminal;
  Console console(terminal);
  console.ResetTextWindow();
  int draws = 0, lives = 0, ticks = 0;
  KeyChoice choice{.draw =
                       [&] {
                         ++draws;
                         console.Locate(3, 1);
                         console.PrintLine("menu");
                       },
                   .actions = {{"\r", [] { return Then::kLeave; }}},
                   .idle =
                       [&] {
                         console.Locate(4, 1);
                         console.PrintLine("tick " + std::to_string(++ticks));
                       },
                   .live =
                       [&] {
                         ++lives;
                         console.Locate(5, 1);
                         console.PrintText("live");
                       }};
  terminal.Idle().Type("x").Idle().Type("y").Mark("after y").Enter();
  ChooseKey(console, choice);
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(lives, 2);
  ExpectRows(terminal.At("after y"),
             {{3, Padded("menu")}, {4, Padded("tick 2")}, {5, Padded("live")}});
}

// A recording trap: how often a fault was shown.
class CountingTrap : public CalculationFailureTrap {
 public:
  int faults = 0;

 protected:
  void Rejected() override {}
  void Failed(const Fault&) override { ++faults; }
};

TEST(ReadKnownValuesTest, StopsAtTheNeededCountAndSaysWhetherAllWereAsked) {
  ScriptTerminal terminal;
  Console console(terminal);
  console.ResetTextWindow();
  double a = 0, b = 0, B = 0;
  const std::vector<KnownValue> values = {{"a = ", &a, true},
                                          {"b = ", &b, true},
                                          {"B = ", &B, false, {"", "fixed"}}};
  CountingTrap trap;
  // A faulting entry keeps the value; a negative side counts, made
  // positive; a negative angle does not count.
  terminal.Line("-3").Line("8/0").Mark("B").Line("-30");
  const KnownCount all = ReadKnownValues(console, trap, values, 2);
  EXPECT_EQ(all.known, 1);
  EXPECT_TRUE(all.all_asked);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(B, -30);
  EXPECT_EQ(trap.faults, 1);
  ExpectRows(terminal.At("B"),
             {{3, Padded("")}, {4, Padded("fixed")}, {5, At(1, "B = ")}});

  terminal.Line("4").Line("5");
  const KnownCount early = ReadKnownValues(console, trap, values, 2);
  EXPECT_EQ(early.known, 2);
  EXPECT_FALSE(early.all_asked);
  EXPECT_EQ(terminal.keys_left(), 0u);
}

}  // namespace
}  // namespace veldrak
