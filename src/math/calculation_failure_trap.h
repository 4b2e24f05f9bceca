#ifndef VELDRAK_MATH_CALCULATION_FAILURE_TRAP_H_
#define VELDRAK_MATH_CALCULATION_FAILURE_TRAP_H_

#include "math/fault.h"

namespace veldrak {

// The recovery in force while the trigonometry menu runs. The triangle
// routines run each of their steps through it: a step either completes or,
// at its first fault, stores nothing; the failure is shown and the routine
// goes on with its next step, reading the unchanged value.
class CalculationFailureTrap {
 public:
  virtual ~CalculationFailureTrap() = default;

  // One step that does something other than store a single value.
  template <typename Action>
  void Step(Action&& action) {
    try {
      action();
    } catch (const Fault& fault) {
      ++shown_;
      Failed(fault);
    }
  }

  // One step that stores one value: `target` gets the result of `compute`,
  // or keeps what it had when that faults or leaves the double range.
  template <typename Compute>
  void Step(double& target, Compute&& compute) {
    Step([&] { target = CheckedResult(compute()); });
  }

  // A routine's own check rejected the data.
  void NotATriangle() {
    ++shown_;
    Rejected();
  }

  // How often a failure or a rejection has been shown so far.
  int shown() const { return shown_; }

 protected:
  virtual void Rejected() = 0;
  virtual void Failed(const Fault& fault) = 0;

 private:
  int shown_ = 0;
};

}  // namespace veldrak

#endif  // VELDRAK_MATH_CALCULATION_FAILURE_TRAP_H_
