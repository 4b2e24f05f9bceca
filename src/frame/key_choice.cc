#include "frame/key_choice.h"

#include <cstdint>
#include <string>

namespace veldrak {

namespace {

std::string ReadChoiceKey(Console& console, const std::function<void()>& idle) {
  if (!idle) return console.WaitKey();
  for (;;) {
    std::string key = console.PollKey();
    if (!key.empty()) return key;
    idle();
  }
}

const KeyAction* Offered(const KeyChoice& choice, std::string_view key) {
  for (const KeyAction& action : choice.actions) {
    if (action.key == key) return &action;
  }
  return nullptr;
}

}  // namespace

void ChooseKey(Console& console, const KeyChoice& choice) {
  const Screen& screen = console.screen();
  // The screen's change count when the drawing last left it (or the idle,
  // which keeps a live drawing current), and whether drawing it over
  // itself then changed nothing.
  std::uint64_t drawn = 0;
  bool redraw_changes_nothing = false;
  const auto draw = [&] {
    choice.draw();
    drawn = screen.version();
    redraw_changes_nothing = false;
  };
  std::function<void()> idle;
  if (choice.idle) {
    idle = [&] {
      choice.idle();
      if (choice.live) drawn = screen.version();
    };
  }
  draw();
  for (;;) {
    const std::string key = ReadChoiceKey(console, idle);
    if (const KeyAction* action = Offered(choice, key)) {
      if (action->act() == Then::kLeave) return;
      draw();
      continue;
    }
    console.Beep();
    if (choice.after_other_key == Redraw::kNone) continue;
    if (choice.after_other_key == Redraw::kInPlace &&
        screen.version() == drawn) {
      if (choice.live) {
        choice.live();
        drawn = screen.version();
        continue;
      }
      if (redraw_changes_nothing) continue;
      const Screen before = screen;
      choice.draw();
      drawn = screen.version();
      redraw_changes_nothing = screen.SameAs(before);
      continue;
    }
    if (choice.after_other_key == Redraw::kAfterClear) console.ClearWindow();
    draw();
  }
}

}  // namespace veldrak
