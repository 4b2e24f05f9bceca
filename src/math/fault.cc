#include "math/fault.h"

#include <cmath>
#include <string>

namespace veldrak {

namespace {

// The largest argument in size that sine, cosine and tangent accept.
constexpr double kLargestAngle = 2147483648.0;

double FiniteArgument(double x, SourceLocation where) {
  return CheckedResult(x, where);
}

double AngleArgument(double x, SourceLocation where) {
  if (std::fabs(FiniteArgument(x, where)) > kLargestAngle) {
    throw Fault(FaultKind::kIllegalFunctionCall, where);
  }
  return x;
}

}  // namespace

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
  FiniteArgument(x, where);
  if (FiniteArgument(y, where) == 0) {
    throw Fault(x == 0 ? FaultKind::kOverflow : FaultKind::kDivisionByZero,
                where);
  }
  return CheckedResult(x / y, where);
}

double CheckedSqrt(double x, SourceLocation where) {
  if (FiniteArgument(x, where) < 0) {
    throw Fault(FaultKind::kIllegalFunctionCall, where);
  }
  return std::sqrt(x);
}

double CheckedSin(double x, SourceLocation where) {
  return std::sin(AngleArgument(x, where));
}

double CheckedCos(double x, SourceLocation where) {
  return std::cos(AngleArgument(x, where));
}

double CheckedTan(double x, SourceLocation where) {
  return CheckedResult(std::tan(AngleArgument(x, where)), where);
}

double CheckedAtan(double x, SourceLocation where) {
  return std::atan(FiniteArgument(x, where));
}

double CheckedPow(double x, double y, SourceLocation where) {
  FiniteArgument(x, where);
  FiniteArgument(y, where);
  if (x == 0 && y < 0) throw Fault(FaultKind::kDivisionByZero, where);
  if (x < 0 && std::trunc(y) != y) {
    throw Fault(FaultKind::kIllegalFunctionCall, where);
  }
  return CheckedResult(std::pow(x, y), where);
}

}  // namespace veldrak
