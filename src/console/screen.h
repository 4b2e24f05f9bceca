#ifndef VELDRAK_CONSOLE_SCREEN_H_
#define VELDRAK_CONSOLE_SCREEN_H_

#include <array>
#include <cstdint>
#include <string>

namespace veldrak {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;

struct Cell {
  std::uint8_t ch = ' ';  // code page 437
  std::uint8_t fg = 7;    // 16-colour palette numbers
  std::uint8_t bg = 0;
  bool operator==(const Cell&) const = default;
};

// The 80x25 text screen: cells, cursor and text window, with the rules for
// writing, line ends and scrolling. Pure data; the console validates
// arguments and the terminal shows it.
class Screen {
 public:
  Screen();

  // Rows and columns are 1-based.
  const Cell& At(int row, int column) const {
    return cells_[(row - 1) * kColumns + (column - 1)];
  }
  // One row as UTF-8, all 80 columns.
  std::string RowText(int row) const;

  // Every change to a row's cells counts one up (a character written over
  // the same character changes nothing); row_version is the count at the
  // row's last change. A viewer that remembers the count it last showed
  // need look only at rows with a higher one.
  std::uint64_t version() const { return version_; }
  std::uint64_t row_version(int row) const { return row_versions_[row - 1]; }

  // The same picture and state: cells, cursor, window and colours; the
  // change counts aside.
  bool SameAs(const Screen& other) const;

  int cursor_row() const { return cursor_row_; }
  int cursor_column() const { return cursor_column_; }
  bool pending_wrap() const { return pending_wrap_; }
  bool cursor_visible() const { return cursor_visible_; }
  int window_top() const { return window_top_; }
  int window_bottom() const { return window_bottom_; }
  bool color_mode() const { return color_mode_; }
  std::uint8_t fg() const { return fg_; }
  std::uint8_t bg() const { return bg_; }

  void SetColors(std::uint8_t fg, std::uint8_t bg) {
    fg_ = fg;
    bg_ = bg;
  }
  void SetColorMode(bool on) { color_mode_ = on; }
  void SetCursorVisible(bool visible) { cursor_visible_ = visible; }
  // Window rows top..bottom; the cursor goes to (top, 1).
  void SetWindow(int top, int bottom);
  // Blanks the window (and row 25 when the window ends above it).
  void ClearWindow();
  void MoveCursor(int row, int column);
  // The cursor on column 80 of `row`, waiting past the edge as after a
  // character written there.
  void MoveCursorPastEdge(int row) {
    MoveCursor(row, kColumns);
    pending_wrap_ = true;
  }
  // Writes one character at the cursor, wrapping past column 80.
  void Put(std::uint8_t ch);
  // Column 1 of the next row, scrolling the window at its bottom row.
  void LineEnd();
  // Moves the window's rows up by one; its bottom row becomes blank.
  void ScrollWindow();
  // Writes a character without moving the cursor (the line editor's echo).
  void PutAt(int row, int column, std::uint8_t ch);

 private:
  Cell& CellAt(int row, int column) {
    return cells_[(row - 1) * kColumns + (column - 1)];
  }
  void BlankRow(int row);
  void Touch(int row) { row_versions_[row - 1] = ++version_; }
  void Write(int row, int column, const Cell& cell) {
    Cell& target = CellAt(row, column);
    if (target == cell) return;
    target = cell;
    Touch(row);
  }

  std::array<Cell, kRows * kColumns> cells_;
  std::array<std::uint64_t, kRows> row_versions_{};
  std::uint64_t version_ = 0;
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  bool pending_wrap_ = false;
  bool cursor_visible_ = false;
  int window_top_ = 1;
  int window_bottom_ = 24;
  bool color_mode_ = false;
  std::uint8_t fg_ = 7;
  std::uint8_t bg_ = 0;
};

}  // namespace veldrak

#endif  // VELDRAK_CONSOLE_SCREEN_H_
