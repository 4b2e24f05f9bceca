// Program entry: the command line, the real terminal, and the exit status.
#include <cstdio>
#include <cstring>
#include <exception>

#include "console/console.h"
#include "console/curses_terminal.h"
#include "console/life_cycle.h"
#include "console/terminal.h"
#include "shell/program.h"

namespace {

constexpr const char* kUsage = "Usage: veldrak [--help | --version]\n";

int Arguments(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::fputs("VELDRAK 7.0\n", stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(kUsage, stdout);
    std::fputs(
        "\n"
        "VELDRAK 7.0: K-factor, bend allowance, part size development,\n"
        "trigonometry and shop utilities for sheet-metal work.\n"
        "\n"
        "Run it without arguments in a terminal of at least 80 x 25 and\n"
        "choose from the main menu with one key; Q, ENTER or ESC quits.\n"
        "\n"
        "  --help     show this text\n"
        "  --version  show the version\n"
        "\n"
        "The manual page, man veldrak, describes every calculator with a\n"
        "worked example, the keys, the arithmetic a prompt accepts, the\n"
        "shop terms and the exit statuses.\n",
        stdout);
    return 0;
  }
  std::fprintf(stderr, "veldrak: unknown argument \"%s\"\n%s", argv[1], kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) return Arguments(argc, argv);

  int status = 0;
  try {
    veldrak::CursesTerminal terminal;
    veldrak::Console console(terminal);
    try {
      status = veldrak::RunProgram(console);
    } catch (const veldrak::TerminalSignal&) {
      // The process ends of that signal, below.
    }
    terminal.Shutdown();
  } catch (const veldrak::TerminalStartError& error) {
    std::fprintf(stderr, "veldrak: %s\n", error.what());
    return 2;
  } catch (const std::exception& error) {
    // The terminal is back to normal here: its destructor ran.
    std::fprintf(stderr, "veldrak: internal error: %s\n", error.what());
    return 1;
  }
  // Also a signal that came in after the last wait for a key.
  return veldrak::ExitStatus(status);
}
