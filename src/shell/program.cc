#include "shell/program.h"

namespace veldrak {

// Placeholder until the shell lands: one line and one key.
int RunProgram(Console& console) {
  console.SetScreenMode(true);
  console.SetColor(7, 1);
  console.ClearWindow();
  console.PrintLine("VELDRAK");
  console.WaitKey();
  return 0;
}

}  // namespace veldrak
