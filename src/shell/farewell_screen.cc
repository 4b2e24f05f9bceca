#include "shell/farewell_screen.h"

#include <array>
#include <string_view>

namespace veldrak {

namespace {

// Rows 2 to 21.
constexpr std::array<std::string_view, 20> kBanner = {
    "",
    "",
    "",
    "",
    "",
    "",
    "                    ╔══════════════════════════════════════╗",
    "                    ║                                      ║",
    "                    ║     Thank you for using VELDRAK      ║",
    "                    ║                                      ║",
    "                    ║      Measure twice, bend once.       ║",
    "                    ║                                      ║",
    "                    ╚══════════════════════════════════════╝",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};

}  // namespace

void FarewellScreen(Console& console) {
  console.ClearWindow();
  console.PrintLine();
  for (std::string_view line : kBanner) console.PrintLine(line);
  console.PrintLine();
  console.PrintLine();
  console.PrintLine(" Press any key to exit");
  console.PollUntilKey();
}

}  // namespace veldrak
