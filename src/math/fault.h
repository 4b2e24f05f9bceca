#ifndef VELDRAK_MATH_FAULT_H_
#define VELDRAK_MATH_FAULT_H_

#include <stdexcept>
#include <string_view>

#include "math/source_location.h"

namespace veldrak {

enum class FaultKind { kDivisionByZero, kOverflow, kIllegalFunctionCall };

// The text the user sees for a fault: "Division by zero", "Overflow",
// "Illegal function call".
std::string_view FaultMessage(FaultKind kind);

// A calculation that cannot go on. Carries where it was raised, which the
// fault report turns into an address.
class Fault : public std::runtime_error {
 public:
  explicit Fault(FaultKind kind,
                 SourceLocation where = SourceLocation::current());
  FaultKind kind() const { return kind_; }
  const SourceLocation& where() const { return where_; }

 private:
  FaultKind kind_;
  SourceLocation where_;
};

// Checked operations: each returns the ordinary result or throws a Fault.
// x / 0 is "Division by zero", 0 / 0 "Overflow"; a result beyond the double
// range is "Overflow"; a square root of a negative number or an argument
// outside a function's range is "Illegal function call". An argument that
// is itself infinite or not a number comes from an earlier result that left
// the double range, so it is "Overflow" too: plain +, - and * between
// checked operations need no checks of their own as long as the final
// result goes through CheckedResult.
double CheckedDivide(double x, double y,
                     SourceLocation where = SourceLocation::current());
double CheckedSqrt(double x, SourceLocation where = SourceLocation::current());
// Sine, cosine and tangent of radians; an argument beyond 2147483648 in size
// is outside their range.
double CheckedSin(double x, SourceLocation where = SourceLocation::current());
double CheckedCos(double x, SourceLocation where = SourceLocation::current());
double CheckedTan(double x, SourceLocation where = SourceLocation::current());
// Radians; never faults on a finite argument.
double CheckedAtan(double x, SourceLocation where = SourceLocation::current());
// x raised to the power y: 0 to a negative power is "Division by zero", a
// negative x to a fractional power "Illegal function call".
double CheckedPow(double x, double y,
                  SourceLocation where = SourceLocation::current());
// Any result that left the double range (infinite or not a number).
double CheckedResult(double x,
                     SourceLocation where = SourceLocation::current());
// x squared by the power operation, as the shop's formulas write x².
inline double Square(double x,
                     SourceLocation where = SourceLocation::current()) {
  return CheckedPow(x, 2, where);
}

}  // namespace veldrak

#endif  // VELDRAK_MATH_FAULT_H_
