#include "console/line_view.h"

#include <algorithm>
#include <string>

namespace veldrak {

LineView::LineView(Screen& screen)
    : screen_(screen),
      start_row_(screen.cursor_row()),
      start_offset_(screen.cursor_column() - 1),
      can_scroll_(screen.cursor_row() <= screen.window_bottom()) {}

void LineView::Draw(const LineEditor& editor) {
  // The cursor may stand one past the end of the text.
  ScrollToShow(std::max(editor.text().size(), editor.cursor() + 1) - 1);
  Echo(editor.text());
  screen_.MoveCursor(std::min(RowOf(editor.cursor()), kRows),
                     ColumnOf(editor.cursor()));
}

void LineView::PlaceCursorAtEnd(std::size_t length) {
  const int end = start_offset_ + static_cast<int>(length);
  if (end > 0 && end % kColumns == 0) {
    screen_.MoveCursorPastEdge(std::min(RowOf(length) - 1, kRows));
  } else {
    screen_.MoveCursor(std::min(RowOf(length), kRows), ColumnOf(length));
  }
}

void LineView::ScrollToShow(std::size_t last) {
  while (can_scroll_ && RowOf(last) > screen_.window_bottom() &&
         start_row_ > screen_.window_top()) {
    screen_.ScrollWindow();
    --start_row_;
  }
}

void LineView::Echo(const std::string& text) {
  for (std::size_t i = 0; i < std::max(text.size(), shown_); ++i) {
    const std::uint8_t ch =
        i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ';
    if (RowOf(i) <= kRows) screen_.PutAt(RowOf(i), ColumnOf(i), ch);
  }
  shown_ = text.size();
}

int LineView::RowOf(std::size_t index) const {
  return start_row_ + (start_offset_ + static_cast<int>(index)) / kColumns;
}

int LineView::ColumnOf(std::size_t index) const {
  return (start_offset_ + static_cast<int>(index)) % kColumns + 1;
}

}  // namespace veldrak
