#include "support/script_terminal.h"

#include <chrono>

namespace veldrak::testing {

using namespace std::chrono;

ScriptTerminal::ScriptTerminal()
    : now_(local_days{year{2026} / 3 / 14} + hours(9) + minutes(26) +
           seconds(53)) {}

ScriptTerminal& ScriptTerminal::Type(std::string_view text) {
  for (char ch : text) script_.push_back({std::string(1, ch)});
  return *this;
}

ScriptTerminal& ScriptTerminal::Key(std::string_view key) {
  script_.push_back({std::string(key)});
  return *this;
}

ScriptTerminal& ScriptTerminal::Idle(int ticks) {
  for (int i = 0; i < ticks; ++i) script_.push_back({""});
  return *this;
}

std::string ScriptTerminal::ReadKey(std::optional<LocalTime>) {
  snapshots_.push_back(shown_);
  if (script_.empty()) throw ScriptExhausted();
  Event event = std::move(script_.front());
  script_.pop_front();
  if (event.key.empty()) now_ += seconds(1);
  return event.key;
}

namespace {

std::size_t Columns(std::string_view utf8) {
  std::size_t n = 0;
  for (char ch : utf8) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::string Row(const Screen& screen, int row) { return screen.RowText(row); }

std::string Padded(std::string_view text) {
  std::string row(text);
  for (std::size_t n = Columns(text); n < kColumns; ++n) row += ' ';
  return row;
}

std::string At(int column, std::string_view text) {
  return Padded(std::string(column - 1, ' ') + std::string(text));
}

}  // namespace veldrak::testing
