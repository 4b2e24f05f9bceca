#include "partsize/part_size_menu.h"

#include <string_view>

#include "frame/calculator_frame.h"
#include "partsize/bend_allowance_and_k_length.h"
#include "partsize/multiple_bend_allowance_length.h"
#include "partsize/multiple_k_length.h"
#include "partsize/single_bend_allowance_length.h"
#include "partsize/single_k_length.h"

namespace veldrak {

void PartSizeMenu(Console& console) {
  OpenFirstLevel(console,
                 {"                         ╔═══════════════════════════╗",
                  "                         ║    PART SIZE CALCULATOR   ║",
                  "                         ╚═══════════════════════════╝"});
  constexpr std::string_view kFrameRow =
      "                 ║                                           ║";
  RunSelectionMenu(
      console,
      [&] {
        PrintLines(
            console,
            {"                          ╔═════════════════════════╗",
             "                 ╔════════╣  METHOD OF CALCULATION  ╠════════╗",
             "                 ║        ╚═════════════════════════╝        ║",
             "                 ║    <1>    Single K-Factor                 ║",
             kFrameRow,
             "                 ║    <2>    Multiple K-Factor               ║",
             kFrameRow,
             "                 ║    <3>    Single Bend Allowance           ║",
             kFrameRow,
             "                 ║    <4>    Multiple Bend Allowance         ║",
             kFrameRow,
             "                 ║    <5>    Bend Allowance & K-Factor       ║",
             kFrameRow,
             "                 ║  <ENTER>  EXIT TO MAIN MENU               ║",
             kFrameRow,
             "                 ╚═══════════════════════════════════════════╝"});
        // The cursor waits on row 22.
        console.PrintLine();
      },
      {{"1", SingleKLength},
       {"2", MultipleKLength},
       {"3", SingleBendAllowanceLength},
       {"4", MultipleBendAllowanceLength},
       {"5", BendAllowanceAndKLength}});
}

}  // namespace veldrak
