#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "math/bend_formulas.h"
#include "math/fault.h"
#include "math/running_total.h"
#include "math/utility_formulas.h"

namespace veldrak {
namespace {

// A result beyond the double range is "Overflow" in the formula that
// computes it, so the fault report names that formula, not the printing.
TEST(FormulaFaultsTest, OverflowComesFromTheFormula) {
  const struct {
    std::string_view name;
    std::function<void()> formula;
    std::string_view file;
  } cases[] = {
      {"K-factor, huge sheet", [] { KFactorBendValues(1e308, 1e308, 45); },
       "math/bend_formulas.cc"},
      {"K-factor, huge radius and angle",
       [] { BendKFactor(0, 7.7e166, 7.7e206); }, "math/bend_formulas.cc"},
      {"bend allowance", [] { BendAllowance(1e308, 1e308, 90); },
       "math/bend_formulas.cc"},
      {"radius", [] { RadiusFromKFactor(1e308, -1e308); },
       "math/bend_formulas.cc"},
      {"running total",
       [] { RunningTotal{}.Add(Method::kKFactor, 1e308, -1e308); },
       "math/running_total.h"},
      {"countersink", [] { MinimumThruDiameter(1e308, 170, 0.5); },
       "math/utility_formulas.cc"},
      {"square pattern, holes below the double range",
       [] { SquareOpenArea(1e-200, 2e-200); }, "math/utility_formulas.cc"},
      {"square pattern, huge distance", [] { SquareOpenArea(1, 1e155); },
       "math/utility_formulas.cc"},
      {"staggered pattern, huge distance", [] { StaggeredOpenArea(1, 1e155); },
       "math/utility_formulas.cc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.formula();
      ADD_FAILURE() << "no fault";
    } catch (const Fault& fault) {
      EXPECT_EQ(fault.kind(), FaultKind::kOverflow);
      EXPECT_TRUE(std::string_view(fault.where().file_name()).ends_with(c.file))
          << fault.where().file_name();
    }
  }
}

// The bend calculators take any angle: the argument rule of the triangle
// functions is not theirs.
TEST(FormulaFaultsTest, NoAngleArgumentRuleInTheBendFormulas) {
  EXPECT_NO_THROW(BendKFactor(0.06, 0.03, 1e12));
  EXPECT_NO_THROW(MinimumThruDiameter(0.125, 1e12, 0.5));
}

}  // namespace
}  // namespace veldrak
