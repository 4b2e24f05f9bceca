#include "console/screen.h"

#include <gtest/gtest.h>

#include <vector>

namespace veldrak {
namespace {

// The rows changed since `since`, as a viewer of the screen finds them.
std::vector<int> ChangedRows(const Screen& screen, std::uint64_t since) {
  std::vector<int> rows;
  for (int row = 1; row <= kRows; ++row) {
    if (screen.row_version(row) > since) rows.push_back(row);
  }
  return rows;
}

TEST(ScreenTest, EveryWayOfWritingMarksExactlyItsRows) {
  Screen screen;
  screen.SetWindow(5, 10);
  struct Case {
    const char* what;
    void (*change)(Screen&);
    std::vector<int> rows;
  };
  const Case cases[] = {
      {"a character", [](Screen& s) { s.Put('A'); }, {5}},
      {"wrapping past column 80",
       [](Screen& s) {
         s.MoveCursorPastEdge(6);
         s.Put('B');
       },
       {7}},
      {"an echo", [](Screen& s) { s.PutAt(25, 3, 'C'); }, {25}},
      {"a scroll", [](Screen& s) { s.ScrollWindow(); }, {5, 6, 7, 8, 9, 10}},
      {"a clear", [](Screen& s) { s.ClearWindow(); }, {5, 6, 7, 8, 9, 10, 25}},
      {"moving the cursor", [](Screen& s) { s.MoveCursor(12, 1); }, {}},
  };
  for (const Case& c : cases) {
    const std::uint64_t before = screen.version();
    c.change(screen);
    EXPECT_EQ(ChangedRows(screen, before), c.rows) << c.what;
  }
}

}  // namespace
}  // namespace veldrak
