#include "support/screen_expect.h"

#include <gtest/gtest.h>

#include "support/script_terminal.h"

namespace veldrak::testing {

void ExpectScreen(const Screen& screen, const std::vector<std::string>& rows) {
  ASSERT_EQ(rows.size(), std::size_t{kRows});
  for (int row = 1; row <= kRows; ++row) {
    EXPECT_EQ(Row(screen, row), rows[row - 1]) << "row " << row;
  }
}

void ExpectScreen(const Screen& screen,
                  const std::map<int, std::string>& rows) {
  for (int row = 1; row <= kRows; ++row) {
    const auto it = rows.find(row);
    EXPECT_EQ(Row(screen, row), it == rows.end() ? Padded("") : it->second)
        << "row " << row;
  }
}

void ExpectLeftWholeScreenCleared(const Console& console) {
  EXPECT_EQ(console.screen().window_top(), 1);
  EXPECT_EQ(console.screen().window_bottom(), kRows);
  ExpectScreen(console.screen(), std::map<int, std::string>{});
}

}  // namespace veldrak::testing
