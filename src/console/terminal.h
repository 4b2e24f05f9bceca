#ifndef VELDRAK_CONSOLE_TERMINAL_H_
#define VELDRAK_CONSOLE_TERMINAL_H_

#include <chrono>
#include <optional>
#include <string>

#include "console/screen.h"

namespace veldrak {

// Ctrl+C (Ctrl+Break) while a line is typed, or at the notice for a small
// window: the program ends after its "*Break*" ending. Not a std::exception, so
// nothing catches it by accident.
struct ProgramBreak {};

// Wall-clock time of day in the user's time zone, to the millisecond.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// The one door to the outside world: the real terminal, or a script in tests.
class Terminal {
 public:
  virtual ~Terminal() = default;

  // Makes the real screen look like the model.
  virtual void Present(const Screen& screen) = 0;

  // One key text (see console/keys.h), or "" when none arrived by the
  // deadline. No deadline waits for a key.
  virtual std::string ReadKey(std::optional<LocalTime> deadline) = 0;

  virtual void Beep() = 0;
  virtual LocalTime Now() = 0;

  // After a short pause, drops every key typed so far.
  virtual void DiscardTypeAhead() = 0;
};

// Thrown out of ReadKey when SIGTERM, SIGHUP, SIGINT or SIGQUIT arrived: the
// program winds down the normal way and then dies of the same signal.
struct TerminalSignal {
  int signal_number;
};

}  // namespace veldrak

#endif  // VELDRAK_CONSOLE_TERMINAL_H_
