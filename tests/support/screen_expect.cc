#include "support/screen_expect.h"

#include <gtest/gtest.h>

#include "support/script_terminal.h"

namespace veldrak::support {

Rows Merged(Rows base, const Rows& over) {
  for (const auto& [row, text] : over) base[row] = text;
  return base;
}

Rows Block(int first_row, const std::vector<std::string>& lines) {
  Rows rows;
  for (const std::string& line : lines) rows[first_row++] = line;
  return rows;
}

void ExpectScreen(const Screen& screen, const Rows& rows) {
  for (int row = 1; row <= kRows; ++row) {
    const auto it = rows.find(row);
    EXPECT_EQ(Row(screen, row), it == rows.end() ? Padded("") : it->second)
        << "row " << row;
  }
}

void ExpectScreen(const Screen& screen, const std::vector<std::string>& rows) {
  ASSERT_EQ(rows.size(), std::size_t{kRows});
  ExpectScreen(screen, Block(1, rows));
}

void ExpectRows(const Screen& screen, const Rows& rows) {
  for (const auto& [row, text] : rows) {
    EXPECT_EQ(Row(screen, row), text) << "row " << row;
  }
}

void ExpectCursor(const Screen& screen, int row, int column) {
  EXPECT_EQ(screen.cursor_row(), row);
  EXPECT_EQ(screen.cursor_column(), column);
}

void ExpectLeftWholeScreenCleared(const Console& console) {
  EXPECT_EQ(console.screen().window_top(), 1);
  EXPECT_EQ(console.screen().window_bottom(), kRows);
  ExpectScreen(console.screen(), Rows{});
}

}  // namespace veldrak::support
