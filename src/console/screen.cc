#include "console/screen.h"

#include <algorithm>

#include "console/cp437.h"

namespace veldrak {

Screen::Screen() { cells_.fill(Cell{}); }

std::string Screen::RowText(int row) const {
  std::string text;
  text.reserve(kColumns);
  for (int column = 1; column <= kColumns; ++column) {
    AppendUtf8(text, Cp437ToUnicode(At(row, column).ch));
  }
  return text;
}

bool Screen::SameAs(const Screen& other) const {
  return cells_ == other.cells_ && cursor_row_ == other.cursor_row_ &&
         cursor_column_ == other.cursor_column_ &&
         pending_wrap_ == other.pending_wrap_ &&
         cursor_visible_ == other.cursor_visible_ &&
         window_top_ == other.window_top_ &&
         window_bottom_ == other.window_bottom_ &&
         color_mode_ == other.color_mode_ && fg_ == other.fg_ &&
         bg_ == other.bg_;
}

void Screen::SetWindow(int top, int bottom) {
  window_top_ = top;
  window_bottom_ = bottom;
  MoveCursor(top, 1);
}

void Screen::BlankRow(int row) {
  std::fill_n(&CellAt(row, 1), kColumns, Cell{' ', fg_, bg_});
  Touch(row);
}

void Screen::ClearWindow() {
  for (int row = window_top_; row <= window_bottom_; ++row) BlankRow(row);
  if (window_bottom_ < kRows) BlankRow(kRows);
  MoveCursor(window_top_, 1);
}

void Screen::MoveCursor(int row, int column) {
  cursor_row_ = row;
  cursor_column_ = column;
  pending_wrap_ = false;
}

void Screen::Put(std::uint8_t ch) {
  if (pending_wrap_) LineEnd();
  Write(cursor_row_, cursor_column_, Cell{ch, fg_, bg_});
  if (cursor_column_ < kColumns) {
    ++cursor_column_;
  } else {
    pending_wrap_ = true;
  }
}

void Screen::LineEnd() {
  pending_wrap_ = false;
  cursor_column_ = 1;
  if (cursor_row_ >= window_bottom_) {
    // On the window's bottom row, or on row 25 below the window.
    cursor_row_ = window_bottom_;
    ScrollWindow();
  } else {
    ++cursor_row_;
  }
}

void Screen::ScrollWindow() {
  if (window_bottom_ > window_top_) {
    std::copy(&CellAt(window_top_ + 1, 1),
              &CellAt(window_bottom_, 1) + kColumns, &CellAt(window_top_, 1));
    for (int row = window_top_; row < window_bottom_; ++row) Touch(row);
  }
  BlankRow(window_bottom_);
}

void Screen::PutAt(int row, int column, std::uint8_t ch) {
  Write(row, column, Cell{ch, fg_, bg_});
}

}  // namespace veldrak
