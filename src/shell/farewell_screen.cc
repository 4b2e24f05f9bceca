#include "shell/farewell_screen.h"

#include <array>
#include <string_view>

#include "frame/calculator_frame.h"

namespace veldrak {

namespace {

// The banner, rows 8 to 14.
constexpr std::array<std::string_view, 7> kBanner = {
    "                    ╔══════════════════════════════════════╗",
    "                    ║                                      ║",
    "                    ║     Thank you for using VELDRAK      ║",
    "                    ║                                      ║",
    "                    ║      Measure twice, bend once.       ║",
    "                    ║                                      ║",
    "                    ╚══════════════════════════════════════╝",
};

}  // namespace

void FarewellScreen(Console& console) {
  console.ClearWindow();
  console.Locate(8, 1);
  for (std::string_view line : kBanner) console.PrintLine(line);
  console.Locate(24, 1);
  console.PrintLine(" Press any key to exit");
  WaitAnyKey(console);
}

}  // namespace veldrak
