// The whole program on any key stream through a scripted terminal, every
// screen included. At every wait the cursor and the text window are in
// range; ending through the fault report or *Break* is fine, while a
// crash, a sanitizer report, an exception that escapes or a loop that
// never reads a key is not. Inside the trigonometry menu no key stream may
// end in a fault at all.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "console/terminal.h"
#include "fuzz_keys.h"
#include "math/fault.h"
#include "shell/program.h"
#include "trig/trigonometry_menu.h"

namespace {

struct KeysExhausted {};

class FuzzTerminal : public veldrak::Terminal {
 public:
  FuzzTerminal(const std::uint8_t* data, std::size_t size)
      : keys_(data, size) {}

  void Present(const veldrak::Screen& screen) override {
    Check(screen);
    if (++since_key_ > 100000) std::abort();  // a loop that reads no key
  }
  std::string ReadKey(std::optional<veldrak::LocalTime>) override {
    since_key_ = 0;
    if (keys_.empty()) throw KeysExhausted();
    std::string key = keys_.Next();
    if (key.empty()) now_ += std::chrono::seconds(1);
    return key;
  }
  void Beep() override {
    if (++since_key_ > 100000) std::abort();
  }
  veldrak::LocalTime Now() override { return now_; }
  void DiscardTypeAhead() override {}

 private:
  static void Check(const veldrak::Screen& screen) {
    if (screen.cursor_row() < 1 || screen.cursor_row() > veldrak::kRows ||
        screen.cursor_column() < 1 ||
        screen.cursor_column() > veldrak::kColumns || screen.window_top() < 1 ||
        screen.window_top() > screen.window_bottom() ||
        screen.window_bottom() > veldrak::kRows) {
      std::abort();
    }
  }

  veldrak::fuzz::KeyStream keys_;
  veldrak::LocalTime now_{std::chrono::hours(24 * 365 * 56 + 9)};
  long since_key_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size == 0) return 0;
  FuzzTerminal terminal(data + 1, size - 1);
  veldrak::Console console(terminal);
  try {
    if (data[0] & 1) {
      console.ResetTextWindow();  // as the main menu calls it
      try {
        veldrak::TrigonometryMenu(console);
      } catch (const veldrak::Fault&) {
        std::abort();  // the trap let a fault through
      }
    } else {
      const int status = veldrak::RunProgram(console);
      if (status != 0 && status != 1 && status != 130) std::abort();
    }
  } catch (const KeysExhausted&) {
  } catch (const veldrak::ProgramBreak&) {
  }
  return 0;
}
