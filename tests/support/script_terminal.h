#ifndef VELDRAK_TESTS_SUPPORT_SCRIPT_TERMINAL_H_
#define VELDRAK_TESTS_SUPPORT_SCRIPT_TERMINAL_H_

#include <cstddef>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen.h"
#include "console/terminal.h"

namespace veldrak::support {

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
  // Names the wait for the next key scripted after this call: At(name) is
  // the screen as the program waited for it, whatever came before.
  ScriptTerminal& Mark(std::string_view name);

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
  // The screen at the wait named by Mark; throws if it was never reached.
  const Screen& At(std::string_view mark) const;
  // Bells so far; each entry is the number of key waits before it.
  const std::vector<std::size_t>& bells() const { return bells_; }
  // Bells rung from the wait named `from` up to the wait named `to`.
  std::size_t BellsBetween(std::string_view from, std::string_view to) const;
  int discards() const { return discards_; }
  std::size_t keys_left() const { return script_.size(); }

 private:
  struct Event {
    std::string key;  // empty: an idle tick
  };
  std::size_t WaitIndex(std::string_view mark) const;

  std::deque<Event> script_;
  std::size_t scripted_ = 0;  // events ever scripted
  std::map<std::string, std::size_t, std::less<>> marks_;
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

}  // namespace veldrak::support

#endif  // VELDRAK_TESTS_SUPPORT_SCRIPT_TERMINAL_H_
