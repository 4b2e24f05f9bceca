#ifndef VELDRAK_TESTS_SUPPORT_SCREEN_EXPECT_H_
#define VELDRAK_TESTS_SUPPORT_SCREEN_EXPECT_H_

#include <map>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/screen.h"

namespace veldrak::testing {

// All 25 rows, each compared whole (80 columns, blanks included).
void ExpectScreen(const Screen& screen, const std::vector<std::string>& rows);
// Rows by number; every row not named must be blank.
void ExpectScreen(const Screen& screen, const std::map<int, std::string>& rows);
// How a first-level screen leaves: the whole-screen window, every row blank.
void ExpectLeftWholeScreenCleared(const Console& console);

}  // namespace veldrak::testing

#endif  // VELDRAK_TESTS_SUPPORT_SCREEN_EXPECT_H_
