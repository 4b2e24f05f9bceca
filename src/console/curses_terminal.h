#ifndef VELDRAK_CONSOLE_CURSES_TERMINAL_H_
#define VELDRAK_CONSOLE_CURSES_TERMINAL_H_

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "console/screen.h"
#include "console/terminal.h"

namespace veldrak {

// The real terminal through ncursesw. One per process: it owns the tty
// modes and the signal handlers, and puts the terminal back on every way
// out (normal return, exit(), the signals that end the program, crashes).
class CursesTerminal : public Terminal {
 public:
  // Why the terminal could not be opened; nothing has been changed then.
  class StartError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Ctrl+C pressed while the window is too small for the screen: the
  // program ends as after *Break*, with nothing more to show.
  struct BreakAtSizeNotice {};

  // Throws StartError when stdin or stdout is not a terminal, or for a
  // terminal type that is unknown or cannot address the cursor.
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  // Draws only the rows the model changed since the last present: meant
  // for the program's one screen model.
  void Present(const Screen& screen) override;
  // Throws TerminalSignal when SIGTERM, SIGHUP, SIGINT or SIGQUIT arrived
  // (or the terminal hung up), BreakAtSizeNotice for Ctrl+C at the notice
  // for a small window.
  std::string ReadKey(std::optional<LocalTime> deadline) override;
  void Beep() override;
  LocalTime Now() override;
  void DiscardTypeAhead() override;

  // Leaves curses mode; safe to call more than once.
  void Shutdown();

  // The terminating signal that arrived (SIGTERM, ...), or 0; main checks
  // it after the program returns, for one that came in after the last key.
  static int PendingSignal();
  // Puts back the signal's default action and raises it, so the exit status
  // tells how the program ended; returns 128 + n should the process survive.
  static int DieOfSignal(int signal_number);

 private:
  // What each code page 437 character goes out as, in the locale's
  // character set.
  void ChooseGlyphs();
  void InitKeys();
  // Drains curses' input without waiting; the first key the program takes,
  // or "" once nothing is left.
  std::string DrainKeys();
  // After an ESC: ESC itself, Alt with a key, or nothing for a sequence
  // that the terminal description does not know.
  std::string AfterEscape();
  void SkipSequence(bool one_byte);
  std::string CodeKey(int code) const;
  void HandleResize();
  void ShowSizeNotice();
  void RepaintAll();
  // How cells of one palette colour pair are drawn in curses.
  struct Pen {
    short pair = 0;
    bool bold = false;
    bool known = false;
  };
  void DrawCell(int row, int column, const Cell& cell);
  const Pen& PenFor(int fg, int bg);
  void PlaceCursor();
  void SetCursorShown(bool shown);

  struct Glyph {
    wchar_t ch;
    bool line_drawing;  // ch is a letter of the terminal's line-drawing set
  };
  std::array<Glyph, 256> glyphs_{};
  std::unordered_map<int, std::string> key_texts_;
  std::array<Pen, 256> pens_{};  // by foreground * 16 + background
  short next_pair_ = 1;
  // The cells of the last screen presented: what curses holds, once
  // painted_ and unless too_small_. Rows whose change count is at most
  // shown_version_ are the same in the model.
  std::array<Cell, kRows * kColumns> shown_;
  std::uint64_t shown_version_ = 0;
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  bool cursor_visible_ = false;
  bool painted_ = false;
  bool input_drained_ = false;  // the last wait ran out with curses empty
  bool too_small_ = false;
  int cursor_shown_ = -1;  // curs_set state: unknown, 0 or 1
};

}  // namespace veldrak

#endif  // VELDRAK_CONSOLE_CURSES_TERMINAL_H_
