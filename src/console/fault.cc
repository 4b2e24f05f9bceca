/*
 * Turns divisions, square roots and tangents that have no usable result into a Fault carrying a
 * kind and the caller's source location; division and tangent pass their quotient or value through
 * CheckedResult.
 */
#include "console/fault.h"

#include <cmath>
#include <string>

namespace veldrak {

std::string_view FaultMessage(FaultKind kind) {
  switch (kind) {
    case FaultKind::kDivisionByZero:
      return "Division by zero";
    case FaultKind::kOverflow:
      return "Overflow";
    case FaultKind::kIllegalFunctionCall:
      return "Illegal function call";
  }
  return "Internal error";
}

Fault::Fault(FaultKind kind, SourceLocation where)
    : std::runtime_error(std::string(FaultMessage(kind))),
      kind_(kind),
      where_(where) {}

double CheckedResult(double x, SourceLocation where) {
  if (!std::isfinite(x)) throw Fault(FaultKind::kOverflow, where);
  return x;
}

double CheckedDivide(double x, double y, SourceLocation where) {
  // Also matches negative zero. 0/0 is reported as Overflow, 5/0 as Division by zero.
  if (y == 0) {
    throw Fault(x == 0 ? FaultKind::kOverflow : FaultKind::kDivisionByZero,
                where);
  }
  return CheckedResult(x / y, where);
}

double CheckedSqrt(double x, SourceLocation where) {
  if (x < 0) throw Fault(FaultKind::kIllegalFunctionCall, where);
  return std::sqrt(x);
}

double CheckedTan(double x, SourceLocation where) {
  // Tested before the call: the tangent of infinity is NaN, which CheckedResult would report as
  // Overflow.
  if (!std::isfinite(x)) throw Fault(FaultKind::kIllegalFunctionCall, where);
  return CheckedResult(std::tan(x), where);
}

}  // namespace veldrak
