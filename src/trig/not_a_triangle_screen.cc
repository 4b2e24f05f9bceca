#include "trig/not_a_triangle_screen.h"

#include <string_view>

#include "frame/calculator_frame.h"

namespace veldrak {

void NotATriangleScreen(Console& console) {
  console.Beep();
  console.ClearWindow();
  for (
      std::string_view line : {
          "            THESE SIDES DO NOT FORM A TRIANGLE. PLEASE TRY AGAIN...",
          "",
          "                 NOTE:  SIDE a IS USUALLY THE LARGEST SIDE",
          "",
          "",
          "",
          "  PRESS ANY KEY TO CONTINUE...",
      }) {
    console.PrintLine(line);
  }
  WaitAnyKey(console);
}

}  // namespace veldrak
