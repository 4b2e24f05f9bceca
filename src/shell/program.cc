#include "shell/program.h"

#include "math/fault.h"
#include "shell/farewell_screen.h"
#include "shell/fault_report.h"
#include "shell/main_menu.h"
#include "shell/title_screen.h"

namespace veldrak {

int RunProgram(Console& console) {
  try {
    console.ClearWindow();
    console.SetScreenMode(true);
    console.SetColor(7, 1);
    TitleScreen(console);
    console.ResetTextWindow();
    MainMenu(console);
    FarewellScreen(console);
    console.SetScreenMode(false);
    console.ClearWindow();
    return 0;
  } catch (const Fault& fault) {
    FaultReport(console, fault);
    return 1;
  } catch (const ProgramBreak&) {
    BreakReport(console);
    return 130;
  }
}

}  // namespace veldrak
