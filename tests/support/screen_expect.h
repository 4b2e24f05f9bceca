#ifndef VELDRAK_TESTS_SUPPORT_SCREEN_EXPECT_H_
#define VELDRAK_TESTS_SUPPORT_SCREEN_EXPECT_H_

#include <map>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/screen.h"

namespace veldrak::support {

// Expected rows by number (1-25), each a whole 80-column row (see Padded
// and At in script_terminal.h).
using Rows = std::map<int, std::string>;

// `base` with the rows of `over` put in its place.
Rows Merged(Rows base, const Rows& over);
// Consecutive rows from `first_row` down.
Rows Block(int first_row, const std::vector<std::string>& lines);

// The whole screen: the named rows as given, every other row blank.
void ExpectScreen(const Screen& screen, const Rows& rows);
// All 25 rows, each compared whole.
void ExpectScreen(const Screen& screen, const std::vector<std::string>& rows);
// Only the named rows; the others may hold anything.
void ExpectRows(const Screen& screen, const Rows& rows);
void ExpectCursor(const Screen& screen, int row, int column);
// How a first-level screen leaves: the whole-screen window, every row blank.
void ExpectLeftWholeScreenCleared(const Console& console);

}  // namespace veldrak::support

#endif  // VELDRAK_TESTS_SUPPORT_SCREEN_EXPECT_H_
