#include "entry/evaluate_entry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console/console.h"
#include "support/script_terminal.h"

namespace veldrak {
namespace {

constexpr EntryWarning kTimes = EntryWarning::kMultiplicationByZero;
constexpr EntryWarning kOver = EntryWarning::kDivisionByZero;

struct EntryCase {
  std::string entry;
  double value;
  std::vector<EntryWarning> warnings = {};
  std::optional<FaultKind> fault = std::nullopt;
};

void ExpectEvaluations(const std::vector<EntryCase>& cases) {
  for (const EntryCase& c : cases) {
    SCOPED_TRACE("«" + c.entry + "»");
    Evaluation evaluation = EvaluateText(c.entry);
    EXPECT_EQ(evaluation.fault, c.fault);
    EXPECT_EQ(evaluation.warnings, c.warnings);
    if (!c.fault) {
      EXPECT_DOUBLE_EQ(evaluation.value, c.value);
      EXPECT_FALSE(c.value == 0 && std::signbit(evaluation.value)) << "-0";
    }
  }
}

TEST(EvaluateTextTest, OrdinaryArithmetic) {
  ExpectEvaluations({
      {"", 0},
      {"7.25", 7.25},
      {"2+3", 5},
      {"2 + 3", 5},
      {"10-2-3", 5},
      {"2+3*4", 14},
      {"2*3+4", 10},
      {"10-2*3", 4},
      {"1-1/2", 0.5},
      {"3/8+1/16", 0.4375},
      {"1+2-3*4/2", -3},
      {"2*3*4", 24},
      {"2+3*4*5", 62},
      {"2*3/4", 1.5},
      {"2*3*4*5", 120},
      {"2+3*4*5*6", 362},
      {"3*4*5*6", 360},
      {"8/4/2", 1},
      {"10/4*2", 5},
      {"2/4*3", 1.5},
      {"2+8/4/2", 3},
      {"-5+3", -2},
      {"3*-2", -6},
      {"3+-2", 1},
      {"5++2", 7},
      {"2*-3*4", -24},
      {"1 1/2", 1.5},
      {"1 1/2+1/4", 1.75},
      {"1E-3", 0.001},
      {"2.5E+1", 25},
      {"1.5E2", 150},
      {"5+", 5},
      {"6*", 0},
      {"2x3", 2},
      {"3+*4", 3, {kTimes}},
      {"*5", 0, {kTimes}},
      {"/2", 0, {kOver}},
      {" /2", 0},
      {"8*/2", 0, {kOver}},
      {"0/2/3", 0},
      {"8/0", 0, {}, FaultKind::kDivisionByZero},
      {"0/0", 0, {}, FaultKind::kOverflow},
      {"/", 0, {kOver}, FaultKind::kOverflow},
      {"1E400", 0, {}, FaultKind::kOverflow},
  });
}

TEST(EvaluateTextTest, SignsBlanksAndIgnoredCharacters) {
  ExpectEvaluations({
      {"   ", 0},
      {"1 2", 12},
      {"\t2 *\t3 ", 6},
      {"3 + -2", 1},
      {"5+--2", 7},
      {"- - 4", 4},
      {"-", 0},
      {"-0", 0},
      {"-0*5", 0},
      {"1E-3*2", 0.002},
      {"2D+2-1", 199},
      {"2e-", 2},
      {"2x3+1", 3},
      {"x3+1", 1},
      {"1.2.3+1", 2.2},
      {"&H10+1", 17},
      {"-&O10", -8},
      {"2*&H", 0},
  });
}

TEST(EvaluateTextTest, MixedNumbers) {
  ExpectEvaluations({
      {"2 3/8", 2.375},
      {"-1 1/2", -1.5},
      {"1 1/2*2", 3},
      {"2*1 1/2", 3},
      {"3/1 1/2", 2},
      {"1 1/2/2", 0.75},
      {"1  1 / 2", 1.5},
      {"1 1/2x", 1.5},
      {"5-1 1/2", 3.5},
      {"10 - 1/2", 9.5},
      // Anything but whole numbers is read with the blanks skipped.
      {"1.5 1/2", 0.755},
      {"1 1.5/2", 5.75},
      {"1 1/2.5", 4.4},
      {"1 1/2 5", 0.44},
      {"1 1/2E1", 0.55},
      {"1 2 3/4", 30.75},
      {"1 2/0", 0, {}, FaultKind::kDivisionByZero},
      {"1 0/0", 0, {}, FaultKind::kOverflow},
  });
}

TEST(EvaluateTextTest, WarningsFollowTheTypedPositions) {
  ExpectEvaluations({
      {"*4", 0, {kTimes}},
      {" *4", 0},
      {"3+ *4", 3, {kTimes}},
      {"3+-*4", 3, {kTimes}},
      {"-*4", 0, {kTimes}},
      {"x*4", 0},
      {"3+x*4", 3},
      {"3+.*4", 3},
      {"2E-*3", 6},
      {"**", 0, {kTimes, kTimes}},
      {"*/2+1*/3", 0, {kTimes, kOver, kOver}},
      // Evaluation stops at the fault: the later "*" is never reached.
      {"/*/2", 0, {kOver}, FaultKind::kOverflow},
      {"*1/0*/", 0, {kTimes}, FaultKind::kOverflow},
      {"5*1/0+*2", 0, {}, FaultKind::kDivisionByZero},
  });
}

TEST(EvaluateTextTest, ResultsBeyondTheDoubleRangeOverflow) {
  ExpectEvaluations({
      {"1E300*1E300", 0, {}, FaultKind::kOverflow},
      {"1E308+1E308", 0, {}, FaultKind::kOverflow},
      {"-1E308-1E308", 0, {}, FaultKind::kOverflow},
      {"1/1E-320", 0, {}, FaultKind::kOverflow},
      {"2*1E400", 0, {}, FaultKind::kOverflow},
      {"1E-300*1E-300", 0},
      {"1E308+1E308-1E308", 0, {}, FaultKind::kOverflow},
      {"1E308*10/10", 0, {}, FaultKind::kOverflow},
  });
}

// The fault a typed entry raises keeps the place of the operation that
// failed, so that the fault report names it.
TEST(EvaluateEntryTest, FaultKeepsTheOperationsPlace) {
  for (const char* entry : {"8/0", "1E300*1E300", "2*1E400"}) {
    SCOPED_TRACE(entry);
    support::ScriptTerminal terminal;
    Console console(terminal);
    try {
      EvaluateEntry(console, entry);
      ADD_FAILURE() << "no fault";
    } catch (const Fault& fault) {
      EXPECT_TRUE(std::string_view(fault.where().file_name())
                      .ends_with("entry/evaluate_entry.cc"))
          << fault.where().file_name();
    }
  }
}

}  // namespace
}  // namespace veldrak
