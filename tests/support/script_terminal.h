#ifndef VELDRAK_TESTS_SUPPORT_SCRIPT_TERMINAL_H_
#define VELDRAK_TESTS_SUPPORT_SCRIPT_TERMINAL_H_

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen.h"
#include "console/terminal.h"

namespace veldrak::testing {

// Thrown when the program waits for a key and the script has none left, so
// that no test can hang.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("key script exhausted") {}
};

// A terminal for tests: plays a queue of keys and idle ticks, keeps a fixed
// clock that an idle tick moves on by one second, records every bell, and
// takes a snapshot of the screen at every wait for a key.
class ScriptTerminal : public Terminal {
 public:
  ScriptTerminal();

  // Each byte of `text` is one key.
  ScriptTerminal& Type(std::string_view text);
  // Typed text, then ENTER.
  ScriptTerminal& Line(std::string_view text) { return Type(text).Enter(); }
  // One key text, such as keys::kUp.
  ScriptTerminal& Key(std::string_view key);
  ScriptTerminal& Enter() { return Key("\r"); }
  ScriptTerminal& Esc() { return Key("\x1b"); }
  // Waits that find no key (the clock moves on one second each).
  ScriptTerminal& Idle(int ticks = 1);

  void SetClock(LocalTime now) { now_ = now; }

  void Present(const Screen& screen) override { shown_ = screen; }
  std::string ReadKey(std::optional<LocalTime> deadline) override;
  void Beep() override { bells_.push_back(snapshots_.size()); }
  LocalTime Now() override { return now_; }
  void DiscardTypeAhead() override { ++discards_; }

  // The screen as last presented.
  const Screen& shown() const { return shown_; }
  // The screen at each wait for a key, in order.
  const std::vector<Screen>& snapshots() const { return snapshots_; }
  // Bells so far; each entry is the number of key waits before it.
  const std::vector<std::size_t>& bells() const { return bells_; }
  int discards() const { return discards_; }
  std::size_t keys_left() const { return script_.size(); }

 private:
  struct Event {
    std::string key;  // empty: an idle tick
  };
  std::deque<Event> script_;
  LocalTime now_;
  Screen shown_;
  std::vector<Screen> snapshots_;
  std::vector<std::size_t> bells_;
  int discards_ = 0;
};

// A screen row as UTF-8 text, all 80 columns.
std::string Row(const Screen& screen, int row);
// `text` padded with blanks to 80 columns, for comparing whole rows.
std::string Padded(std::string_view text);
// Text placed at `column` (1-based) of an otherwise blank row.
std::string At(int column, std::string_view text);

}  // namespace veldrak::testing

#endif  // VELDRAK_TESTS_SUPPORT_SCRIPT_TERMINAL_H_
