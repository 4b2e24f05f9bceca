#include "shell/calculator_frame.h"

#include "console/keys.h"
#include "entry/evaluate_entry.h"

namespace veldrak {

namespace {

bool IsLeaveKey(std::string_view key) {
  return key == keys::kEnter || key == keys::kEsc;
}

}  // namespace

void OpenFirstLevel(Console& console, TextLines title) {
  console.ClearWindow();
  PrintLines(console, title);
  console.SetTextWindow(5, 25);
}

void OpenSecondLevel(Console& console, TextLines title, int window_top) {
  console.ClearWindow();
  PrintLines(console, title);
  console.SetTextWindow(window_top, 25);
}

void LeaveFirstLevel(Console& console) {
  console.ResetTextWindow();
  console.ClearWindow();
}

void LeaveSecondLevel(Console& console) {
  console.SetTextWindow(5, 25);
  console.ClearWindow();
}

double ReadEntry(Console& console, std::string_view prompt) {
  return EvaluateEntry(console, ReadLine(console, prompt));
}

std::string ReadLine(Console& console, std::string_view prompt) {
  return console.LineInput(prompt);
}

double ReadClearEvaluate(Console& console, int row, int column,
                         std::string_view prompt) {
  console.Locate(row, column);
  const std::string line = ReadLine(console, prompt);
  console.ClearWindow();
  return EvaluateEntry(console, line);
}

double PromptStep(Console& console, int row, int column,
                  std::string_view prompt) {
  console.ClearWindow();
  console.Locate(row, column);
  return ReadEntry(console, prompt);
}

void PrintResult(Console& console, int row, int column,
                 std::string_view picture, double value) {
  console.Locate(row, column);
  console.PrintUsing(picture, value);
}

void PrintResults(Console& console, std::initializer_list<ResultLine> lines) {
  for (const ResultLine& line : lines) {
    PrintResult(console, line.row, line.column, line.picture, line.value);
  }
}

void PrintBox(Console& console, int first_row, int column, TextLines lines) {
  PrintBox(console, first_row, column,
           std::span<const std::string_view>(lines.begin(), lines.size()));
}

void PrintBox(Console& console, int first_row, int column,
              std::span<const std::string_view> lines) {
  int row = first_row;
  for (std::string_view line : lines) {
    console.Locate(row++, column);
    console.PrintLine(line);
  }
}

void PrintLines(Console& console, TextLines lines) {
  for (std::string_view line : lines) console.PrintLine(line);
}

void ParkCursor(Console& console, int column) {
  console.Locate(24, column);
  console.PrintLine();
}

std::string ParkAndWaitKey(Console& console, int column) {
  ParkCursor(console, column);
  return console.WaitKey();
}

void PressAnyKeyToContinue(Console& console) {
  console.Locate(23, 3);
  console.PrintLine("  PRESS ANY KEY TO CONTINUE...");
  console.PollUntilKey();
}

void RunPrompts(Console& console, std::span<const Prompt> prompts,
                std::size_t first) {
  for (const Prompt& prompt : prompts.subspan(first)) {
    if (prompt.plain_number) {
      console.ClearWindow();
      console.Locate(prompt.row, prompt.column);
      *prompt.value = console.InputNumber(prompt.text);
    } else {
      *prompt.value =
          PromptStep(console, prompt.row, prompt.column, prompt.text);
    }
  }
}

std::optional<std::size_t> RunSubMenu(Console& console,
                                      const std::function<void()>& show_results,
                                      const SubMenu& menu, Level level) {
  for (;;) {
    show_results();
    PrintBox(console, menu.row, menu.column, menu.lines);
    const std::string key = ParkAndWaitKey(console, menu.park_column);
    if (IsLeaveKey(key)) {
      if (level == Level::kFirst) {
        LeaveFirstLevel(console);
      } else {
        LeaveSecondLevel(console);
      }
      return std::nullopt;
    }
    for (const Restart& restart : menu.restarts) {
      if (restart.key == key) return restart.first_prompt;
    }
    console.Beep();
    if (menu.after_other_key == Redraw::kAfterClear) console.ClearWindow();
  }
}

void RunCalculatorSteps(Console& console, const CalculatorSteps& steps) {
  std::optional<std::size_t> first = 0;
  while (first) {
    RunPrompts(console, steps.prompts, *first);
    steps.compute();
    first =
        RunSubMenu(console, steps.show_results, steps.sub_menu, steps.level);
  }
}

void RunChoiceOrBeep(Console& console, std::string_view key,
                     std::span<const MenuChoice> choices) {
  for (const MenuChoice& choice : choices) {
    if (choice.key == key) {
      choice.run(console);
      return;
    }
  }
  console.Beep();
}

void RunSelectionMenu(Console& console, const std::function<void()>& draw,
                      std::initializer_list<MenuChoice> choices) {
  for (;;) {
    draw();
    const std::string key = console.WaitKey();
    if (IsLeaveKey(key)) {
      LeaveFirstLevel(console);
      return;
    }
    RunChoiceOrBeep(console, key, choices);
    console.ClearWindow();
  }
}

}  // namespace veldrak
