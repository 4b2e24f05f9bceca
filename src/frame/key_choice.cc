#include "frame/key_choice.h"

#include <string>

namespace veldrak {

namespace {

std::string ReadChoiceKey(Console& console, const KeyChoice& choice) {
  if (!choice.idle) return console.WaitKey();
  for (;;) {
    std::string key = console.PollKey();
    if (!key.empty()) return key;
    choice.idle();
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
  choice.draw();
  for (;;) {
    const std::string key = ReadChoiceKey(console, choice);
    if (const KeyAction* action = Offered(choice, key)) {
      if (action->act() == Then::kLeave) return;
      choice.draw();
      continue;
    }
    console.Beep();
    if (choice.after_other_key == Redraw::kNone) continue;
    if (choice.after_other_key == Redraw::kAfterClear) console.ClearWindow();
    choice.draw();
  }
}

}  // namespace veldrak
