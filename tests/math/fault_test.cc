#include "math/fault.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace veldrak {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kLargestAngle = 2147483648.0;

struct Case {
  std::string name;
  std::function<double()> operation;
  double value = 0;                // the result when there is no fault
  std::optional<FaultKind> fault;  // or the fault it raises
};

Case Gives(std::string name, std::function<double()> op, double value) {
  return {std::move(name), std::move(op), value, std::nullopt};
}

Case Faults(std::string name, std::function<double()> op, FaultKind kind) {
  return {std::move(name), std::move(op), 0, kind};
}

TEST(CheckedOperationsTest, ResultsAndFaults) {
  using enum FaultKind;
  const std::vector<Case> cases = {
      Gives(
          "6 / 4", [] { return CheckedDivide(6, 4); }, 1.5),
      Faults(
          "8 / 0", [] { return CheckedDivide(8, 0); }, kDivisionByZero),
      Faults(
          "-8 / 0", [] { return CheckedDivide(-8, 0); }, kDivisionByZero),
      Faults(
          "0 / 0", [] { return CheckedDivide(0, 0); }, kOverflow),
      Faults(
          "1e300 / 1e-300", [] { return CheckedDivide(1e300, 1e-300); },
          kOverflow),
      Faults(
          "1 / inf", [] { return CheckedDivide(1, kInf); }, kOverflow),
      Faults(
          "inf / 2", [] { return CheckedDivide(kInf, 2); }, kOverflow),

      Gives(
          "sqrt 2.25", [] { return CheckedSqrt(2.25); }, 1.5),
      Gives(
          "sqrt 0", [] { return CheckedSqrt(0); }, 0),
      Faults(
          "sqrt -1e-300", [] { return CheckedSqrt(-1e-300); },
          kIllegalFunctionCall),
      Faults(
          "sqrt nan", [] { return CheckedSqrt(kNaN); }, kOverflow),

      Gives(
          "sin 0.5", [] { return CheckedSin(0.5); }, std::sin(0.5)),
      Gives(
          "sin -2^31", [] { return CheckedSin(-kLargestAngle); },
          std::sin(-kLargestAngle)),
      Faults(
          "sin beyond 2^31",
          [] { return CheckedSin(std::nextafter(kLargestAngle, kInf)); },
          kIllegalFunctionCall),
      Faults(
          "sin -1e10", [] { return CheckedSin(-1e10); }, kIllegalFunctionCall),
      Faults(
          "sin inf", [] { return CheckedSin(kInf); }, kOverflow),

      Gives(
          "cos 0.5", [] { return CheckedCos(0.5); }, std::cos(0.5)),
      Gives(
          "cos 2^31", [] { return CheckedCos(kLargestAngle); },
          std::cos(kLargestAngle)),
      Faults(
          "cos -3e9", [] { return CheckedCos(-3e9); }, kIllegalFunctionCall),
      Faults(
          "cos nan", [] { return CheckedCos(kNaN); }, kOverflow),

      Gives(
          "tan 0.5", [] { return CheckedTan(0.5); }, std::tan(0.5)),
      Gives(
          "tan 2^31", [] { return CheckedTan(kLargestAngle); },
          std::tan(kLargestAngle)),
      Faults(
          "tan 3e9", [] { return CheckedTan(3e9); }, kIllegalFunctionCall),
      Faults(
          "tan -inf", [] { return CheckedTan(-kInf); }, kOverflow),

      Gives(
          "atan 1", [] { return CheckedAtan(1); }, std::atan(1.0)),
      Gives(
          "atan 1e308", [] { return CheckedAtan(1e308); }, std::atan(1e308)),
      Gives(
          "atan -1e308", [] { return CheckedAtan(-1e308); }, std::atan(-1e308)),
      Faults(
          "atan inf", [] { return CheckedAtan(kInf); }, kOverflow),

      Gives(
          "3 ^ 2", [] { return CheckedPow(3, 2); }, 9),
      Gives(
          "-3 ^ 2", [] { return CheckedPow(-3, 2); }, 9),
      Gives(
          "0.1 ^ 2 is 0.1 * 0.1", [] { return CheckedPow(0.1, 2); }, 0.1 * 0.1),
      Gives(
          "4 ^ 0.5", [] { return CheckedPow(4, 0.5); }, 2),
      Gives(
          "0 ^ 0", [] { return CheckedPow(0, 0); }, 1),
      Faults(
          "1e200 ^ 2", [] { return CheckedPow(1e200, 2); }, kOverflow),
      Faults(
          "0 ^ -1", [] { return CheckedPow(0, -1); }, kDivisionByZero),
      Faults(
          "-8 ^ 0.5", [] { return CheckedPow(-8, 0.5); }, kIllegalFunctionCall),
      Faults(
          "inf ^ 2", [] { return CheckedPow(kInf, 2); }, kOverflow),

      Gives(
          "result 1e308", [] { return CheckedResult(1e308); }, 1e308),
      Faults(
          "result inf", [] { return CheckedResult(1e308 * 10); }, kOverflow),
      Faults(
          "result nan", [] { return CheckedResult(kNaN); }, kOverflow),
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    try {
      const double result = test.operation();
      EXPECT_FALSE(test.fault) << "gave " << result;
      EXPECT_EQ(result, test.value);
    } catch (const Fault& fault) {
      ASSERT_TRUE(test.fault) << "faulted " << fault.what();
      EXPECT_EQ(fault.kind(), *test.fault);
    }
  }
}

TEST(CheckedOperationsTest, FaultCarriesMessageAndCaller) {
  const int line = __LINE__ + 2;
  try {
    CheckedSqrt(-1);
    FAIL() << "no fault";
  } catch (const Fault& fault) {
    EXPECT_STREQ(fault.what(), "Illegal function call");
    EXPECT_EQ(fault.where().line(), static_cast<unsigned>(line));
  }
}

}  // namespace
}  // namespace veldrak
