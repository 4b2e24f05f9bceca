// Program entry: the command line when there are arguments, else the real
// terminal; and the exit status.
#include <cstdio>
#include <exception>

#include "cli/command_line.h"
#include "console/console.h"
#include "console/curses_terminal.h"
#include "console/terminal.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  if (argc > 1) return veldrak::cli::RunCommandLine(argc, argv);

  using veldrak::CursesTerminal;
  int status = 0;
  int signal_number = 0;
  try {
    CursesTerminal terminal;
    veldrak::Console console(terminal);
    try {
      status = veldrak::RunProgram(console);
    } catch (const veldrak::TerminalSignal& signal) {
      signal_number = signal.signal_number;
    } catch (const CursesTerminal::BreakAtSizeNotice&) {
      status = 130;  // as after *Break*
    }
    terminal.Shutdown();
  } catch (const CursesTerminal::StartError& error) {
    std::fprintf(stderr, "veldrak: %s\n", error.what());
    return 2;
  } catch (const std::exception& error) {
    // The terminal is back to normal here: its destructor ran.
    std::fprintf(stderr, "veldrak: internal error: %s\n", error.what());
    return 1;
  }
  // Also a signal that came in after the last wait for a key.
  if (signal_number == 0) signal_number = CursesTerminal::PendingSignal();
  if (signal_number != 0) return CursesTerminal::DieOfSignal(signal_number);
  return status;
}
