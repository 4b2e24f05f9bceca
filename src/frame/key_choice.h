#ifndef VELDRAK_FRAME_KEY_CHOICE_H_
#define VELDRAK_FRAME_KEY_CHOICE_H_

#include <functional>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace veldrak {

// The one-key choice behind every menu, SUB MENU, diagram choice and
// question: the screen is drawn, one key is read, and an offered key does
// what the screen says; any other key rings the bell.

// After an offered key's action: draw the screen and wait again, or leave.
enum class Then { kStay, kLeave };

struct KeyAction {
  std::string_view key;  // compared exactly, case and all
  std::function<Then()> act;
};

// What a key that is not offered shows after its bell: the screen drawn
// over itself, drawn after the work window is cleared, or nothing new.
enum class Redraw { kInPlace, kAfterClear, kNone };

struct KeyChoice {
  std::function<void()> draw;
  // ENTER and ESC among them where offered.
  std::vector<KeyAction> actions = {};
  Redraw after_other_key = Redraw::kInPlace;
  // Where set, the wait polls and this runs whenever no key has come (the
  // main menu's clock).
  std::function<void()> idle = {};
  // Where set, the parts of an in-place drawing that change with time (the
  // main menu's date and clock): while the screen is as the drawing and the
  // idle left it, a key not offered draws only these again.
  std::function<void()> live = {};
};

// Draws, then reads keys until an offered one whose action leaves. A
// redraw in place that has once left the screen as it was is not repeated
// while the screen stays so: it would change nothing.
void ChooseKey(Console& console, const KeyChoice& choice);

}  // namespace veldrak

#endif  // VELDRAK_FRAME_KEY_CHOICE_H_
