#ifndef VELDRAK_SHELL_CALCULATOR_FRAME_H_
#define VELDRAK_SHELL_CALCULATOR_FRAME_H_

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace veldrak {

// The screen mechanics every calculator and selection menu shares: a title
// box that stays put, a work window below it, prompt steps, result lines,
// the SUB MENU and its keys, and the ways out. A screen file holds only its
// texts, positions, formulas and key targets.

using TextLines = std::initializer_list<std::string_view>;

// Clears the whole screen, prints the title box (and an optional note line)
// from row 1 and makes rows 5-25 the work window.
void OpenFirstLevel(Console& console, TextLines title);
// Clears rows 5-25, prints the title box on rows 5-7 under the selection
// menu's and makes rows window_top-25 the work window.
void OpenSecondLevel(Console& console, TextLines title, int window_top);
// Whole-screen window, cleared: the main menu draws itself next.
void LeaveFirstLevel(Console& console);
// Rows 5-25, cleared: the selection menu draws itself next.
void LeaveSecondLevel(Console& console);

// One typed line evaluated with arithmetic.
double ReadEntry(Console& console, std::string_view prompt);
// The typed line alone, not yet evaluated.
std::string ReadLine(Console& console, std::string_view prompt);
// The line read at (row, column), then the work window cleared, then the
// line evaluated: a warning the entry brings stays on the next screen.
double ReadClearEvaluate(Console& console, int row, int column,
                         std::string_view prompt);
// A prompt step: clear the work window, prompt at (row, column), read.
double PromptStep(Console& console, int row, int column,
                  std::string_view prompt);
// One result line: `picture` with `value` at (row, column), with line end.
void PrintResult(Console& console, int row, int column,
                 std::string_view picture, double value);
// Result lines as a table, printed in order (a later line may cover the
// leading blanks of an earlier one).
struct ResultLine {
  int row;
  int column;
  std::string_view picture;
  double value;
};
void PrintResults(Console& console, std::initializer_list<ResultLine> lines);
// Fixed lines from (first_row, column) down, one row each.
void PrintBox(Console& console, int first_row, int column, TextLines lines);
void PrintBox(Console& console, int first_row, int column,
              std::span<const std::string_view> lines);
// Fixed lines from the cursor down, one line each.
void PrintLines(Console& console, TextLines lines);
// Parks the cursor: Locate (24, column) and an empty line, so it waits on
// row 25.
void ParkCursor(Console& console, int column);
// Parks the cursor and waits for one key.
std::string ParkAndWaitKey(Console& console, int column);

// "  PRESS ANY KEY TO CONTINUE..." on row 23, then any key, which is
// dropped.
void PressAnyKeyToContinue(Console& console);

struct Prompt {
  int row;
  int column;
  std::string_view text;
  double* value;
  bool plain_number = false;  // one plain number (InputNumber), no arithmetic
};

// The prompt steps from `first` on, in order, each into its value.
void RunPrompts(Console& console, std::span<const Prompt> prompts,
                std::size_t first = 0);

struct Restart {
  std::string_view key;
  std::size_t first_prompt;  // index into the prompts
};

// Which level a screen is, and so how it leaves.
enum class Level { kFirst, kSecond };
// What a key the SUB MENU does not offer does after its bell: print the
// results over the screen as it is, or clear the work window first.
enum class Redraw { kInPlace, kAfterClear };

struct SubMenu {
  int row;
  int column;
  std::vector<std::string_view> lines;
  int park_column;
  std::vector<Restart> restarts;
  Redraw after_other_key = Redraw::kInPlace;
};

// Shows the results and the SUB MENU and waits for a key until an offered
// one: a restart gives its first prompt; ENTER or ESC leave the screen at
// `level` and give nothing; any other key rings the bell and shows the
// results again as `menu` says.
std::optional<std::size_t> RunSubMenu(Console& console,
                                      const std::function<void()>& show_results,
                                      const SubMenu& menu, Level level);

// A whole calculator description. It owns everything it lists, so it can
// be built anywhere and passed around.
struct CalculatorSteps {
  std::vector<Prompt> prompts;
  // After the last prompt: the formulas (and any clearing they come with).
  std::function<void()> compute;
  // The result lines; also what a key that is not offered shows again.
  std::function<void()> show_results;
  SubMenu sub_menu;
  Level level = Level::kFirst;
};

// Prompts, results and SUB MENU until ENTER or ESC: an offered digit
// restarts at its prompt (earlier values kept); any other key rings the
// bell and shows the results again.
void RunCalculatorSteps(Console& console, const CalculatorSteps& steps);

struct MenuChoice {
  std::string_view key;
  std::function<void(Console&)> run;
};

// Runs the choice offered for `key`, or rings the bell when none is.
void RunChoiceOrBeep(Console& console, std::string_view key,
                     std::span<const MenuChoice> choices);

// A selection menu in its work window: `draw` prints the menu box and
// parks the cursor; an offered key runs its second-level screen; ENTER or
// ESC leaves as a first-level screen; any other key rings the bell. The
// window is cleared before each redraw.
void RunSelectionMenu(Console& console, const std::function<void()>& draw,
                      std::initializer_list<MenuChoice> choices);

}  // namespace veldrak

#endif  // VELDRAK_SHELL_CALCULATOR_FRAME_H_
