#include "utilities/metric_converter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "math/utility_formulas.h"
#include "support/screen_expect.h"
#include "support/script_terminal.h"

namespace veldrak {
namespace {

using support::At;
using support::ExpectCursor;
using support::ExpectLeftWholeScreenCleared;
using support::ExpectScreen;
using support::Padded;
using support::ScriptTerminal;

const std::string kBlank = Padded("");

// The prompt with the previous result under it, as the next value is typed.
std::vector<std::string> PromptScreen(const std::string& metric,
                                      const std::string& us) {
  std::vector<std::string> rows = {
      Padded("                       ╔══════════════════════════════╗"),
      Padded("                       ║   METRIC TO U.S. CONVERTER   ║"),
      Padded("                       ╚══════════════════════════════╝"),
  };
  rows.resize(7, kBlank);
  rows.push_back(At(9, "  ENTER METRIC VALUE "));
  rows.push_back(kBlank);
  rows.push_back(
      metric.empty() ? kBlank : At(9, "           METRIC VALUE =  " + metric));
  rows.push_back(us.empty() ? kBlank
                            : At(9, "               US VALUE =   " + us));
  rows.resize(20, kBlank);
  rows.push_back(At(26, "OR PRESS <ENTER> TO EXIT"));
  rows.resize(25, kBlank);
  return rows;
}

struct ConversionCase {
  const char* entry;
  const char* metric;
  const char* us;
};

TEST(MetricConverterTest, EachResultStaysUnderTheNextPrompt) {
  const ConversionCase cases[] = {
      {"25.4", "  25.4000", "  1.0000"},
      {"100", " 100.0000", "  3.9370"},
      {"1", "   1.0000", "  0.0394"},
      {"-12.7", " -12.7000", " -0.5000"},
      {"50.8/2", "  25.4000", "  1.0000"},
      {"30000", "%30000.0000", "%1181.1024"},
  };
  ScriptTerminal terminal;
  Console console(terminal);
  terminal.Mark("first prompt");
  for (const ConversionCase& c : cases) {
    terminal.Line(c.entry).Mark(std::string("after ") + c.entry);
  }
  terminal.Enter();
  console.ResetTextWindow();  // as the main menu calls it
  MetricConverter(console);
  EXPECT_EQ(terminal.keys_left(), 0u);
  EXPECT_TRUE(terminal.bells().empty());

  ExpectScreen(terminal.At("first prompt"), PromptScreen("", ""));
  ExpectCursor(terminal.At("first prompt"), 8, 30);
  // The wait after each entry: the next prompt over its result.
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(c.entry);
    ExpectScreen(terminal.At(std::string("after ") + c.entry),
                 PromptScreen(c.metric, c.us));
  }
}

TEST(MetricConverterTest, AnEntryOfZeroLeavesCleared) {
  for (const char* entry : {"", "0", "5-5"}) {
    SCOPED_TRACE(entry);
    ScriptTerminal terminal;
    Console console(terminal);
    terminal.Line("25.4").Line(entry);
    console.ResetTextWindow();  // as the main menu calls it
    MetricConverter(console);
    EXPECT_EQ(terminal.keys_left(), 0u);
    ExpectLeftWholeScreenCleared(console);
  }
}

TEST(MetricConverterTest, FactorIsTheSinglePrecisionInverseOfAnInch) {
  EXPECT_EQ(MillimetresToInches(1), static_cast<double>(1 / 25.4f));
  EXPECT_NE(MillimetresToInches(1), 1 / 25.4);
}

}  // namespace
}  // namespace veldrak
