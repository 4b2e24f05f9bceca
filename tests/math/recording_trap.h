#ifndef VELDRAK_TESTS_MATH_RECORDING_TRAP_H_
#define VELDRAK_TESTS_MATH_RECORDING_TRAP_H_

#include <string>
#include <vector>

#include "math/calculation_failure_trap.h"
#include "math/fault.h"

namespace veldrak::support {

// The trap without a screen: each message is noted as "check" (a routine
// rejected the data) or as the fault's text.
inline const std::string kCheck = "check";
inline const std::string kDivision = "Division by zero";
inline const std::string kOverflow = "Overflow";
inline const std::string kIllegal = "Illegal function call";

class RecordingTrap : public CalculationFailureTrap {
 public:
  std::vector<std::string> messages;

 protected:
  void Rejected() override { messages.push_back("check"); }
  void Failed(const Fault& fault) override { messages.push_back(fault.what()); }
};

}  // namespace veldrak::support

#endif  // VELDRAK_TESTS_MATH_RECORDING_TRAP_H_
