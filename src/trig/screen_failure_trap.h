#ifndef VELDRAK_TRIG_SCREEN_FAILURE_TRAP_H_
#define VELDRAK_TRIG_SCREEN_FAILURE_TRAP_H_

#include "console/console.h"
#include "math/calculation_failure_trap.h"
#include "math/fault.h"

namespace veldrak {

// The trap as the user meets it: the "not a triangle" message screen in the
// active text window, for a fault and for a rejected triangle alike.
class ScreenFailureTrap final : public CalculationFailureTrap {
 public:
  explicit ScreenFailureTrap(Console& console) : console_(console) {}

 protected:
  void Rejected() override;
  void Failed(const Fault& fault) override;

 private:
  Console& console_;
};

}  // namespace veldrak

#endif  // VELDRAK_TRIG_SCREEN_FAILURE_TRAP_H_
