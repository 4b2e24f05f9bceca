#include "trig/screen_failure_trap.h"

#include "trig/not_a_triangle_screen.h"

namespace veldrak {

void ScreenFailureTrap::Rejected() { NotATriangleScreen(console_); }

void ScreenFailureTrap::Failed(const Fault&) {
  console_.ClearWindow();
  NotATriangleScreen(console_);
}

}  // namespace veldrak
