#include "shell/calculator_frame.h"

#include "console/keys.h"
#include "entry/evaluate_entry.h"

namespace veldrak {

namespace {

bool IsLeaveKey(std::string_view key) {
  return key == keys::kEnter || key == keys::kEsc;
}

void PrintTitle(Console& console, TextLines title) {
  for (std::string_view line : title) console.PrintLine(line);
}

}  // namespace

void OpenFirstLevel(Console& console, TextLines title) {
  console.ClearWindow();
  PrintTitle(console, title);
  console.SetTextWindow(5, 25);
}

void OpenSecondLevel(Console& console, TextLines title, int window_top) {
  console.ClearWindow();
  PrintTitle(console, title);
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
  return EvaluateEntry(console, console.LineInput(prompt));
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

void PrintBox(Console& console, int first_row, int column, TextLines lines) {
  int row = first_row;
  for (std::string_view line : lines) {
    console.Locate(row++, column);
    console.PrintLine(line);
  }
}

std::string ParkAndWaitKey(Console& console, int column) {
  console.Locate(24, column);
  console.PrintLine();
  return console.WaitKey();
}

void PressAnyKeyToContinue(Console& console) {
  console.Locate(23, 3);
  console.PrintLine("  PRESS ANY KEY TO CONTINUE...");
  console.PollUntilKey();
}

void RunCalculatorSteps(Console& console, const CalculatorSteps& steps) {
  std::size_t first = 0;
  for (;;) {
    for (std::size_t i = first; i < steps.prompts.size(); ++i) {
      const Prompt& prompt = steps.prompts.begin()[i];
      if (prompt.plain_number) {
        console.ClearWindow();
        console.Locate(prompt.row, prompt.column);
        *prompt.value = console.InputNumber(prompt.text);
      } else {
        *prompt.value =
            PromptStep(console, prompt.row, prompt.column, prompt.text);
      }
    }
    steps.compute();
    first = steps.prompts.size();
    while (first == steps.prompts.size()) {
      steps.show_results();
      PrintBox(console, steps.sub_menu_row, steps.sub_menu_column,
               steps.sub_menu);
      const std::string key = ParkAndWaitKey(console, steps.park_column);
      if (IsLeaveKey(key)) {
        LeaveFirstLevel(console);
        return;
      }
      for (const Restart& restart : steps.restarts) {
        if (restart.key == key) first = restart.first_prompt;
      }
      if (first == steps.prompts.size()) console.Beep();
    }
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
