#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "math/fault.h"
#include "partsize/multiple_k_length.h"
#include "partsize/part_size_screens.h"
#include "partsize/single_k_length.h"

namespace veldrak {
namespace {

// Thickness 0 with a radius of 167 sevens and an angle of 207 sevens: the
// K-factor leaves the double range. The fault comes where it is computed,
// before any further entry is asked for.
TEST(PartSizeFaultsTest, KFactorBeyondTheDoubleRangeFaultsAtOnce) {
  const std::string radius(167, '7');
  const std::string angle(207, '7');
  const struct {
    std::string_view name;
    std::function<void(Console&)> calculator;
    std::string_view before;  // typed before the thickness
  } cases[] = {
      {"single K", SingleKLength, ""},
      {"multiple K", MultipleKLength, "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    support::ScriptTerminal terminal;
    Console console(terminal);
    console.ResetTextWindow();
    console.SetTextWindow(5, 25);
    if (!c.before.empty()) terminal.Line(c.before);
    terminal.Line("0").Line(radius).Line(angle);
    const std::size_t entries = terminal.keys_left();
    try {
      c.calculator(console);
      ADD_FAILURE() << "no fault";
    } catch (const Fault& fault) {
      EXPECT_EQ(fault.kind(), FaultKind::kOverflow);
      EXPECT_TRUE(std::string_view(fault.where().file_name())
                      .ends_with("math/bend_formulas.cc"))
          << fault.where().file_name();
    }
    EXPECT_EQ(terminal.keys_left(), 0u) << "of " << entries;
    // One wait for each typed key, none for a further entry.
    EXPECT_EQ(terminal.snapshots().size(), entries);
  }
}

}  // namespace
}  // namespace veldrak
