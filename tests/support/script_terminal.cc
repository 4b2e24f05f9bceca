#include "support/script_terminal.h"

#include <chrono>
#include <stdexcept>

namespace veldrak::support {

using namespace std::chrono;

ScriptTerminal::ScriptTerminal()
    : now_(local_days{year{2026} / 3 / 14} + hours(9) + minutes(26) +
           seconds(53)) {}

ScriptTerminal& ScriptTerminal::Type(std::string_view text) {
  for (char ch : text) Key(std::string_view(&ch, 1));
  return *this;
}

ScriptTerminal& ScriptTerminal::Key(std::string_view key) {
  script_.push_back({std::string(key)});
  ++scripted_;
  return *this;
}

ScriptTerminal& ScriptTerminal::Idle(int ticks) {
  for (int i = 0; i < ticks; ++i) {
    script_.push_back({""});
    ++scripted_;
  }
  return *this;
}

ScriptTerminal& ScriptTerminal::Mark(std::string_view name) {
  if (!marks_.emplace(std::string(name), scripted_).second) {
    throw std::logic_error("wait marked twice: " + std::string(name));
  }
  return *this;
}

std::size_t ScriptTerminal::WaitIndex(std::string_view mark) const {
  const auto it = marks_.find(mark);
  if (it == marks_.end()) {
    throw std::logic_error("no wait marked " + std::string(mark));
  }
  return it->second;
}

const Screen& ScriptTerminal::At(std::string_view mark) const {
  const std::size_t wait = WaitIndex(mark);
  if (wait >= snapshots_.size()) {
    throw std::logic_error("the program never reached the wait marked " +
                           std::string(mark));
  }
  return snapshots_[wait];
}

std::size_t ScriptTerminal::BellsBetween(std::string_view from,
                                         std::string_view to) const {
  const std::size_t first = WaitIndex(from), last = WaitIndex(to);
  std::size_t n = 0;
  for (std::size_t bell : bells_) n += bell > first && bell <= last;
  return n;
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

}  // namespace veldrak::support
