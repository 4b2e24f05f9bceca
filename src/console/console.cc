#include "console/console.h"

#include <algorithm>
#include <cstdio>

#include "console/cp437.h"
#include "console/fault.h"
#include "console/line_editor.h"
#include "console/number.h"
#include "console/picture.h"

namespace veldrak {
namespace {

using std::chrono::floor;
using std::chrono::milliseconds;
using std::chrono::seconds;

// The clock shows the nearest second, so it changes at each half second.
LocalTime RoundedToSecond(LocalTime now) {
  return floor<seconds>(now + milliseconds(500));
}

}  // namespace

void Console::SetScreenMode(bool color) {
  if (screen_.color_mode() == color) return;
  screen_.SetColorMode(color);
  screen_.SetWindow(1, 24);
  screen_.ClearWindow();  // rows 1-24, and row 25 with them
}

void Console::SetColor(int fg, int bg) {
  screen_.SetColors(static_cast<std::uint8_t>(fg & 15),
                    static_cast<std::uint8_t>(bg & 15));
}

void Console::SetTextWindow(int top, int bottom) {
  if (top < 1 || top > bottom || bottom > kRows) {
    throw Fault(FaultKind::kIllegalFunctionCall);
  }
  screen_.SetWindow(top, bottom);
}

void Console::ResetTextWindow() { screen_.SetWindow(1, kRows); }

void Console::ClearWindow() { screen_.ClearWindow(); }

void Console::Locate(int row, int column) {
  const bool row_ok =
      (row >= screen_.window_top() && row <= screen_.window_bottom()) ||
      row == kRows;
  if (!row_ok || column < 1 || column > kColumns) {
    throw Fault(FaultKind::kIllegalFunctionCall);
  }
  screen_.MoveCursor(row, column);
}

void Console::PrintText(std::string_view text) {
  for (char ch : cp437_.Convert(text)) {
    screen_.Put(static_cast<std::uint8_t>(ch));
  }
}

void Console::PrintLine(std::string_view text) {
  PrintText(text);
  screen_.LineEnd();
}

void Console::PrintUsing(std::string_view picture, double value,
                         bool line_end) {
  // Only a calculation that overflowed can hand over such a value.
  CheckedResult(value);
  PrintText(FormatPicture(picture, value));
  if (line_end) screen_.LineEnd();
}

std::string Console::LineInput(std::string_view prompt) {
  PrintText(prompt);
  if (screen_.pending_wrap()) screen_.LineEnd();
  int start_row = screen_.cursor_row();
  const int start_offset = screen_.cursor_column() - 1;
  // Below the window (row 25) the line cannot scroll; it is cut at row 25.
  const bool can_scroll = start_row <= screen_.window_bottom();

  LineEditor editor;
  std::size_t shown = 0;  // characters of the line now on the screen
  last_poll_empty_ = false;
  screen_.SetCursorVisible(true);
  for (;;) {
    const std::string& text = editor.text();
    const std::size_t furthest = std::max(text.size(), editor.cursor() + 1);
    int last_row = start_row + (start_offset + int(furthest) - 1) / kColumns;
    while (can_scroll && last_row > screen_.window_bottom() &&
           start_row > screen_.window_top()) {
      screen_.ScrollWindow();
      --start_row;
      --last_row;
    }
    auto place = [&](std::size_t i, std::uint8_t ch) {
      const int offset = start_offset + int(i);
      const int row = start_row + offset / kColumns;
      if (row <= kRows) screen_.PutAt(row, offset % kColumns + 1, ch);
    };
    for (std::size_t i = 0; i < std::max(text.size(), shown); ++i) {
      place(i, i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ');
    }
    shown = text.size();
    const int offset = start_offset + int(editor.cursor());
    screen_.MoveCursor(std::min(start_row + offset / kColumns, kRows),
                       offset % kColumns + 1);

    terminal_.Present(screen_);
    const std::string key = terminal_.ReadKey(std::nullopt);
    if (key.empty()) continue;
    const LineEditor::Result result = editor.HandleKey(key);
    if (result == LineEditor::Result::kBell) terminal_.Beep();
    if (result == LineEditor::Result::kContinue ||
        result == LineEditor::Result::kBell) {
      continue;
    }
    // The cursor goes to the end of the line, as if it had been printed.
    const int end = start_offset + int(editor.text().size());
    if (end > 0 && end % kColumns == 0) {
      screen_.MoveCursorPastEdge(
          std::min(start_row + end / kColumns - 1, kRows));
    } else {
      screen_.MoveCursor(std::min(start_row + end / kColumns, kRows),
                         end % kColumns + 1);
    }
    screen_.SetCursorVisible(false);
    if (result == LineEditor::Result::kBreak) {
      PrintLine("*Break*");
      throw ProgramBreak{};
    }
    screen_.LineEnd();
    return editor.text();
  }
}

double Console::InputNumber(std::string_view prompt) {
  for (;;) {
    const std::string line = LineInput(prompt);
    const ScannedNumber number = ScanNumber(line);
    const bool only_blanks_follow =
        line.find_first_not_of(" \t\n\r", number.length) == std::string::npos;
    if (!number.overflow && only_blanks_follow) return number.value;
    if (number.overflow) {
      screen_.LineEnd();
      PrintText("Overflow");
    }
    screen_.LineEnd();
    PrintLine("Redo from start");
  }
}

std::string Console::ReadKey(bool poll) {
  screen_.SetCursorVisible(false);
  terminal_.Present(screen_);
  if (!poll) {
    last_poll_empty_ = false;
    for (;;) {
      std::string key = terminal_.ReadKey(std::nullopt);
      if (!key.empty()) return key;
    }
  }
  // A first poll answers at once, so whatever the caller draws on an empty
  // poll shows straight away; a repeated one sleeps until the clock's next
  // change, so an idle loop costs nothing.
  LocalTime deadline = terminal_.Now();
  if (last_poll_empty_) {
    deadline = RoundedToSecond(deadline) + milliseconds(500);
  }
  std::string key = terminal_.ReadKey(deadline);
  last_poll_empty_ = key.empty();
  return key;
}

std::string Console::WaitKey() { return ReadKey(false).substr(0, 1); }

std::string Console::PollKey() { return ReadKey(true); }

// Nothing on these screens changes while they wait, so the wait sleeps in
// the kernel until a key comes instead of polling.
void Console::PollUntilKey() { ReadKey(false); }

void Console::Beep() { terminal_.Beep(); }

std::string Console::DateText() {
  const auto day = floor<std::chrono::days>(RoundedToSecond(terminal_.Now()));
  const std::chrono::year_month_day date{day};
  char text[16];
  std::snprintf(
      text, sizeof text, "%02u-%02u-%04d", static_cast<unsigned>(date.month()),
      static_cast<unsigned>(date.day()), static_cast<int>(date.year()));
  return text;
}

std::string Console::TimeText() {
  const LocalTime now = RoundedToSecond(terminal_.Now());
  const std::chrono::hh_mm_ss<seconds> time{
      floor<seconds>(now - floor<std::chrono::days>(now))};
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d",
                static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

void Console::ReleaseTextWindow() {
  const int row = screen_.cursor_row();
  const int column = screen_.cursor_column();
  const bool past_edge = screen_.pending_wrap();
  screen_.SetWindow(1, kRows);
  if (past_edge) {
    screen_.MoveCursorPastEdge(row);
  } else {
    screen_.MoveCursor(row, column);
  }
}

void Console::HitAnyKeyToReturn() {
  PrintText("Hit any key to return to system");
  terminal_.Present(screen_);
  terminal_.DiscardTypeAhead();
  WaitKey();
  screen_.LineEnd();
}

}  // namespace veldrak
