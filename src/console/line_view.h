#ifndef VELDRAK_CONSOLE_LINE_VIEW_H_
#define VELDRAK_CONSOLE_LINE_VIEW_H_

#include <cstddef>
#include <cstdint>

#include "console/line_editor.h"
#include "console/screen.h"

namespace veldrak {

// Draws a line being typed, from where the cursor stood when it began.
// A line that grows past the bottom of the text window scrolls it; below
// the window (row 25) it cannot scroll and is cut at row 25.
class LineView {
 public:
  explicit LineView(Screen& screen);

  // Shows the editor's text and cursor, blanking what a shorter line left.
  void Draw(const LineEditor& editor);
  // Puts the cursor after the last of `length` characters, as if the line
  // had been printed.
  void PlaceCursorAtEnd(std::size_t length);

 private:
  // Scrolls until the row of character `last` is inside the window.
  void ScrollToShow(std::size_t last);
  void Echo(const std::string& text);
  // The screen row of character `index` of the line, past row 25 if so.
  int RowOf(std::size_t index) const;
  int ColumnOf(std::size_t index) const;

  Screen& screen_;
  int start_row_;
  const int start_offset_;  // columns before the line's first character
  const bool can_scroll_;
  std::size_t shown_ = 0;  // characters of the line now on the screen
};

}  // namespace veldrak

#endif  // VELDRAK_CONSOLE_LINE_VIEW_H_
