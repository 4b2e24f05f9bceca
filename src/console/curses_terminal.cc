#include "console/curses_terminal.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/cp437.h"
#include "console/key_texts.h"
#include "console/terminal_text.h"
#include "console/keys.h"

namespace veldrak {
namespace {

// Signals that end the program the orderly way, and those that mean it
// crashed; SIGWINCH and SIGTSTP belong to curses.
constexpr std::array kEndSignals{SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr std::array kCrashSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// How long the orderly way out may take after a signal before the program
// ends without it: it takes a few milliseconds unless a write to the
// terminal is stuck (a stalled connection, a paused line).
constexpr long kWatchdogNanoseconds = 500'000'000;
constexpr int kWatchdogSignal = SIGALRM;

// Shared with the signal handlers, so plain data only.
volatile std::sig_atomic_t g_signal = 0;
termios g_saved_modes;
char g_restore[256];
volatile std::size_t g_restore_length = 0;
SCREEN* g_screen = nullptr;
timer_t g_watchdog;
volatile std::sig_atomic_t g_watchdog_ready = 0;

void SetHandler(int signal_number, void (*handler)(int), int flags = 0) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal_number, &action, nullptr);
}

// Dies of the signal, so the exit status tells how the program ended.
// Async-signal-safe, for the handlers too.
void RaiseWithDefaultAction(int signal_number) {
  SetHandler(signal_number, SIG_DFL);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signal_number);
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(signal_number);
}

// Ends the program at once, without the output that may be what is stuck:
// the tty modes back (TCSANOW does not wait for the output to drain), then
// death by the same signal. Async-signal-safe calls only.
[[noreturn]] void EndAtOnce(int signal_number) {
  tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_modes);
  RaiseWithDefaultAction(signal_number);
  _exit(128 + signal_number);
}

// The first signal asks for the orderly way out and starts the watchdog; a
// second one, or the watchdog, ends the program at once.
extern "C" void OnEndSignal(int signal_number) {
  if (g_signal != 0) EndAtOnce(signal_number);
  g_signal = signal_number;
  if (g_watchdog_ready != 0) {
    itimerspec once{};
    once.it_value.tv_nsec = kWatchdogNanoseconds;
    timer_settime(g_watchdog, 0, &once, nullptr);
  }
}

extern "C" void OnWatchdog(int) {
  if (g_signal != 0) EndAtOnce(g_signal);
}

// Runs with the program in an unknown state: only async-signal-safe calls.
extern "C" void OnCrashSignal(int signal_number) {
  if (g_restore_length > 0) {
    ssize_t ignored = write(STDOUT_FILENO, g_restore, g_restore_length);
    (void)ignored;
  }
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved_modes);
  raise(signal_number);
}

bool HasCapability(const char* name) {
  const char* value = tigetstr(name);
  return value != nullptr && value != reinterpret_cast<char*>(-1) &&
         *value != '\0';
}

// The terminal is handed back blank, in its own colours, with the cursor at
// the top left; the same whether or not it has an alternate screen.
void BlankScreen() {
  if (has_colors() && assume_default_colors(-1, -1) == ERR) {
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  }
  attrset(A_NORMAL);
  bkgdset(' ');
  leaveok(stdscr, FALSE);
  clear();
  move(0, 0);
  refresh();
}

// ncurses' own SIGTSTP and SIGWINCH handlers redraw the screen. While the
// screen is taken down they must not run (a Ctrl+Z then drew on a freed
// screen), so they are held off and, once curses is left, put back to the
// defaults: a stop that came meanwhile takes effect on a restored terminal.
void ReleaseCursesSignals(const sigset_t& held) {
  for (int signal_number : {SIGTSTP, SIGWINCH}) {
    struct sigaction action;
    sigaction(signal_number, nullptr, &action);
    if (action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN) {
      SetHandler(signal_number, SIG_DFL);
    }
  }
  sigprocmask(SIG_SETMASK, &held, nullptr);
}

// The one way out of curses mode, for every path that ends the program.
void RestoreTerminal() {
  if (g_screen != nullptr && !isendwin()) {
    sigset_t curses_signals, held;
    sigemptyset(&curses_signals);
    sigaddset(&curses_signals, SIGTSTP);
    sigaddset(&curses_signals, SIGWINCH);
    sigprocmask(SIG_BLOCK, &curses_signals, &held);
    BlankScreen();
    curs_set(1);
    endwin();
    // Leaving curses puts the cursor on the bottom row; without an
    // alternate screen to switch back from, the shell would start there.
    if (!HasCapability("rmcup") && HasCapability("home")) {
      putp(tigetstr("home"));
      std::fflush(stdout);
    }
    ReleaseCursesSignals(held);
  }
  g_restore_length = 0;
}

void StartWatchdog() {
  SetHandler(kWatchdogSignal, OnWatchdog);
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = kWatchdogSignal;
  if (timer_create(CLOCK_MONOTONIC, &event, &g_watchdog) == 0) {
    g_watchdog_ready = 1;
  }
}

void StopWatchdog() {
  if (g_watchdog_ready == 0) return;
  g_watchdog_ready = 0;
  timer_delete(g_watchdog);
  SetHandler(kWatchdogSignal, SIG_DFL);
}

void InstallEndSignalHandlers() {
  StartWatchdog();
  for (int signal_number : kEndSignals) {
    struct sigaction old_action;
    sigaction(signal_number, nullptr, &old_action);
    // A signal ignored by whoever started us (nohup) stays ignored.
    if (old_action.sa_handler == SIG_IGN) continue;
    // No SA_RESTART: the wait for a key must end.
    SetHandler(signal_number, OnEndSignal);
  }
}

void ResetEndSignalHandlers() {
  StopWatchdog();
  for (int signal_number : kEndSignals) {
    struct sigaction old_action;
    sigaction(signal_number, nullptr, &old_action);
    if (old_action.sa_handler != OnEndSignal) continue;
    SetHandler(signal_number, SIG_DFL);
  }
}

void InstallCrashHandlers() {
  for (int signal_number : kCrashSignals) {
    SetHandler(signal_number, OnCrashSignal, SA_RESETHAND | SA_NODEFER);
  }
}

// Appends a terminfo string to the crash restore string, without the
// padding marks ("$<5>") that only tputs understands.
void AppendRestoreCapability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return;
  std::size_t length = g_restore_length;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    if (length < sizeof g_restore) g_restore[length++] = *p;
  }
  g_restore_length = length;
}

void PrepareCrashRestore() {
  g_restore_length = 0;
  // The screen blanked in the terminal's own colours, cursor home, as on
  // the orderly way out.
  for (const char* name : {"op", "sgr0", "clear", "cnorm", "rmkx", "rmcup"}) {
    AppendRestoreCapability(name);
  }
}

// Blocks the signals that end a wait for a key, so that checking for them
// and starting to wait cannot race; ppoll lets them in atomically.
class SignalGate {
 public:
  SignalGate() {
    sigset_t blocked;
    sigemptyset(&blocked);
    for (int signal_number : kEndSignals) sigaddset(&blocked, signal_number);
    sigaddset(&blocked, SIGWINCH);
    sigprocmask(SIG_BLOCK, &blocked, &open_);
  }
  ~SignalGate() { sigprocmask(SIG_SETMASK, &open_, nullptr); }
  SignalGate(const SignalGate&) = delete;
  SignalGate& operator=(const SignalGate&) = delete;

  const sigset_t* open() const { return &open_; }

 private:
  sigset_t open_;
};

void ThrowIfSignalled() {
  if (g_signal != 0) throw TerminalSignal{g_signal};
}

// The user's locale decides the character set of input and output.
void ChooseLocale() {
  std::setlocale(LC_ALL, "");
  // Numbers are read and printed the same way in every locale.
  std::setlocale(LC_NUMERIC, "C");
}

// Without a terminal on both sides reads fail at once (a busy loop) and
// escape codes would fill a file. Saves the settings for the crash path.
void CheckTerminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw CursesTerminal::StartError(
        "needs a terminal on standard input and output");
  }
  if (tcgetattr(STDIN_FILENO, &g_saved_modes) != 0) {
    throw CursesTerminal::StartError(
        std::string("cannot read the terminal settings: ") +
        std::strerror(errno));
  }
}

// newterm rather than initscr, so that an unknown type gets our message
// instead of curses' own exit.
void OpenScreen() {
  const char* term = std::getenv("TERM");
  std::string type = term == nullptr ? "" : term;
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    ResetEndSignalHandlers();
    if (type.empty()) {
      throw CursesTerminal::StartError(
          "TERM is not set; set it to the terminal's type");
    }
    throw CursesTerminal::StartError("cannot use terminal type \"" + type +
                                     "\"; set TERM to the terminal's type");
  }
  set_term(screen);
  const char* cursor_address = tigetstr("cup");
  if (cursor_address == nullptr ||
      cursor_address == reinterpret_cast<char*>(-1)) {
    endwin();
    delscreen(screen);
    ResetEndSignalHandlers();
    throw CursesTerminal::StartError(
        "terminal type \"" + type +
        "\" cannot place the cursor; set TERM to the terminal's type");
  }
  g_screen = screen;
}

void SetModes() {
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  nodelay(stdscr, TRUE);
  // The screen is drawn whole before the next key is read, so curses need
  // not poll for typed-ahead keys on every refresh.
  typeahead(-1);
  if (has_colors()) {
    start_color();
    // White on blue is pair 0: no colour switching for the program's cells.
    assume_default_colors(COLOR_WHITE, COLOR_BLUE);
  }
}

// Palette numbers 0-7 in the PC's order (blue is 1) to curses colours.
constexpr std::array<short, 8> kCursesColors{
    COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE,
};

// Where no character of its own may go out: the terminal would act on it.
char32_t Printable(char32_t ch) {
  if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0)) return U' ';
  return ch;
}

bool LocaleCanShow(char32_t ch) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  return std::wcrtomb(bytes, static_cast<wchar_t>(ch), &state) !=
         static_cast<std::size_t>(-1);
}

// The next byte of a character that came in parts; it is normally there at
// once, but a slow line may split a character.
int ReadContinuation() {
  wtimeout(stdscr, 50);
  int next = wgetch(stdscr);
  nodelay(stdscr, TRUE);
  return next;
}

// One character or key code, as wget_wch gives them, but read byte by byte:
// a byte that cannot start or continue a character of the locale is dropped
// alone, where curses would drop the rest of the burst with it.
int ReadCharacter(wint_t* out) {
  constexpr auto kInvalid = static_cast<std::size_t>(-1);
  constexpr auto kIncomplete = static_cast<std::size_t>(-2);
  for (;;) {
    int first = wgetch(stdscr);
    if (first == ERR) return ERR;
    if (first >= KEY_MIN) {
      *out = static_cast<wint_t>(first);
      return KEY_CODE_YES;
    }
    char bytes[MB_LEN_MAX];
    int count = 0;
    bytes[count++] = static_cast<char>(first);
    for (;;) {
      std::mbstate_t state{};
      wchar_t wide = 0;
      std::size_t used = std::mbrtowc(&wide, bytes, count, &state);
      if (used != kInvalid && used != kIncomplete) {
        *out = static_cast<wint_t>(wide);
        return OK;
      }
      int next =
          used == kIncomplete && count < MB_LEN_MAX ? ReadContinuation() : ERR;
      if (next != ERR && next < KEY_MIN) {
        bytes[count++] = static_cast<char>(next);
        continue;
      }
      // The first byte goes; whatever followed it is read again.
      if (next != ERR) ungetch(next);
      for (int i = count - 1; i >= 1; --i) {
        ungetch(static_cast<unsigned char>(bytes[i]));
      }
      break;
    }
  }
}

}  // namespace

// For sanitizer builds: curses keeps what it allocated for a terminal type
// it could not use, and has no call that frees it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:new_prescr\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

// Start-up, in this order: the locale, the terminal checks, the ESC delay,
// our signal handlers, the screen, its modes and colours, the crash path.
CursesTerminal::CursesTerminal() {
  if (g_screen != nullptr) throw StartError("the terminal is already open");
  ChooseLocale();
  CheckTerminal();
  // A short ESC delay unless the user asked for another.
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(25);
  // Ours before curses starts, so that curses leaves SIGINT and SIGTERM
  // alone (its handlers would end the program from inside the handler).
  InstallEndSignalHandlers();
  OpenScreen();
  static bool exit_hook = false;
  if (!exit_hook) exit_hook = std::atexit(RestoreTerminal) == 0;
  SetModes();
  ChooseGlyphs();
  PrepareCrashRestore();
  InstallCrashHandlers();
  InitKeys();

  if (LINES < kRows || COLS < kColumns) {
    too_small_ = true;
    ShowSizeNotice();
  }
}

CursesTerminal::~CursesTerminal() {
  Shutdown();
  ResetEndSignalHandlers();
  if (g_screen != nullptr) {
    delscreen(g_screen);
    g_screen = nullptr;
  }
}

void CursesTerminal::Shutdown() { RestoreTerminal(); }

int CursesTerminal::PendingSignal() { return g_signal; }

int CursesTerminal::DieOfSignal(int signal_number) {
  RaiseWithDefaultAction(signal_number);
  return 128 + signal_number;
}

void CursesTerminal::InitKeys() {
  static const std::array<std::pair<int, std::string_view>, 12> kCursesKeys{{
      {KEY_UP, keys::kUp},
      {KEY_DOWN, keys::kDown},
      {KEY_LEFT, keys::kLeft},
      {KEY_RIGHT, keys::kRight},
      {KEY_HOME, keys::kHome},
      {KEY_END, keys::kEnd},
      {KEY_PPAGE, keys::kPageUp},
      {KEY_NPAGE, keys::kPageDown},
      {KEY_IC, keys::kInsert},
      {KEY_DC, keys::kDelete},
      {KEY_BACKSPACE, keys::kBackspace},
      {KEY_ENTER, keys::kEnter},
  }};
  for (const auto& [code, key] : kCursesKeys) key_texts_[code] = key;
  for (int n = 1; n <= 63; ++n) {
    std::string key = FunctionKey(n);
    if (!key.empty()) key_texts_[KEY_F(n)] = key;
  }
  // Codes for extended keys differ between terminal types: ask terminfo.
  for (const NamedKey& named : ExtendedKeyCapabilities()) {
    std::string name(named.name);
    const char* sequence = tigetstr(name.c_str());
    if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) {
      continue;
    }
    int code = key_defined(sequence);
    if (code > 0) key_texts_.try_emplace(code, named.key);
  }
  // Our own codes for sequences the description leaves out, far above the
  // ones curses hands out for extended capabilities.
  int next_code = 0x6000;
  for (const KeySequence& fallback : FallbackKeySequences()) {
    const char* sequence = fallback.sequence.c_str();
    int code = key_defined(sequence);
    if (code == 0) {
      if (define_key(sequence, next_code) == OK) {
        key_texts_[next_code++] = fallback.key;
      }
    } else if (code > 0) {
      // Bound to a code we do not know yet (kfnd for "\E[1~", ...).
      key_texts_.try_emplace(code, fallback.key);
    }
  }
}

void CursesTerminal::Present(const Screen& screen) {
  // A hidden cursor's place does not show.
  const bool cursor_same =
      screen.cursor_visible() == cursor_visible_ &&
      (!cursor_visible_ || (screen.cursor_row() == cursor_row_ &&
                            screen.cursor_column() == cursor_column_));
  // Rows the model has not changed since the last present are skipped; a
  // model with fewer changes than that is another one, compared in full.
  const bool every_row = !painted_ || screen.version() < shown_version_;
  bool drawn = false;
  for (int row = 1; row <= kRows; ++row) {
    if (!every_row && screen.row_version(row) <= shown_version_) continue;
    Cell* shown = &shown_[(row - 1) * kColumns];
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = screen.At(row, column);
      if (too_small_ || (painted_ && cell == shown[column - 1])) continue;
      DrawCell(row, column, cell);
      shown[column - 1] = cell;
      drawn = true;
    }
    // Behind the size notice nothing is drawn; the repaint after the
    // resize draws from these cells.
    if (too_small_) std::copy_n(&screen.At(row, 1), kColumns, shown);
  }
  shown_version_ = screen.version();
  cursor_row_ = screen.cursor_row();
  cursor_column_ = screen.cursor_column();
  cursor_visible_ = screen.cursor_visible();
  // Nothing new to show: not even a refresh, which costs system calls.
  if (too_small_ || (painted_ && !drawn && cursor_same)) return;
  PlaceCursor();
  painted_ = true;
  refresh();
}

void CursesTerminal::ChooseGlyphs() {
  for (int ch = 0; ch < 256; ++ch) {
    auto cp437 = static_cast<std::uint8_t>(ch);
    char32_t unicode = Printable(Cp437ToUnicode(cp437));
    Glyph& glyph = glyphs_[cp437];
    // A character set without the character: lines from the terminal's
    // line-drawing set, the rest as the nearest plain character.
    if (LocaleCanShow(unicode)) {
      glyph = {static_cast<wchar_t>(unicode), false};
    } else if (char letter = LineDrawingLetter(cp437); letter != 0) {
      glyph = {static_cast<wchar_t>(letter), true};
    } else {
      glyph = {static_cast<wchar_t>(PlainCharacter(cp437)), false};
    }
  }
}

void CursesTerminal::DrawCell(int row, int column, const Cell& cell) {
  const Glyph& glyph = glyphs_[cell.ch];
  wchar_t text[2] = {glyph.ch, L'\0'};
  const Pen& pen = PenFor(cell.fg, cell.bg);
  cchar_t shown;
  attr_t attributes = (glyph.line_drawing ? A_ALTCHARSET : A_NORMAL) |
                      (pen.bold ? A_BOLD : A_NORMAL);
  setcchar(&shown, text, attributes, pen.pair, nullptr);
  mvadd_wch(row - 1, column - 1, &shown);
}

const CursesTerminal::Pen& CursesTerminal::PenFor(int fg, int bg) {
  fg &= 15;
  bg &= 15;
  Pen& pen = pens_[fg * 16 + bg];
  if (pen.known || !has_colors()) return pen;
  pen.known = true;
  bool bright_colors = COLORS >= 16;
  pen.bold = fg >= 8 && !bright_colors;
  int curses_fg = kCursesColors[fg & 7] + (fg >= 8 && bright_colors ? 8 : 0);
  int curses_bg = kCursesColors[bg & 7] + (bg >= 8 && bright_colors ? 8 : 0);
  if (curses_fg == COLOR_WHITE && curses_bg == COLOR_BLUE) return pen;
  if (next_pair_ < COLOR_PAIRS &&
      init_pair(next_pair_, curses_fg, curses_bg) == OK) {
    pen.pair = next_pair_++;
  }
  return pen;
}

void CursesTerminal::PlaceCursor() {
  SetCursorShown(cursor_visible_);
  // A hidden cursor need not be carried back after every change.
  leaveok(stdscr, cursor_visible_ ? FALSE : TRUE);
  int row = std::clamp(cursor_row_, 1, kRows);
  int column = std::clamp(cursor_column_, 1, kColumns);
  move(row - 1, column - 1);
}

void CursesTerminal::SetCursorShown(bool shown) {
  int state = shown ? 1 : 0;
  if (cursor_shown_ == state) return;
  curs_set(state);
  cursor_shown_ = state;
}

void CursesTerminal::ShowSizeNotice() {
  erase();
  SetCursorShown(false);
  leaveok(stdscr, TRUE);
  std::vector<std::string> notice = SizeNotice(COLS, LINES);
  for (std::size_t row = 0; row < notice.size(); ++row) {
    mvaddnstr(static_cast<int>(row), 0, notice[row].c_str(), COLS);
  }
  refresh();
}

void CursesTerminal::RepaintAll() {
  clear();  // the next refresh starts from an empty screen
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      DrawCell(row, column, shown_[(row - 1) * kColumns + column - 1]);
    }
  }
  cursor_shown_ = -1;
  PlaceCursor();
  painted_ = true;
  refresh();
}

void CursesTerminal::HandleResize() {
  if (LINES < kRows || COLS < kColumns) {
    too_small_ = true;
    ShowSizeNotice();
  } else {
    too_small_ = false;
    RepaintAll();
  }
}

std::string CursesTerminal::CodeKey(int code) const {
  auto it = key_texts_.find(code);
  return it == key_texts_.end() ? "" : it->second;
}

std::string CursesTerminal::DrainKeys() {
  for (;;) {
    wint_t ch = 0;
    int kind = ReadCharacter(&ch);
    if (kind == ERR) return "";
    std::string key;
    if (kind == KEY_CODE_YES) {
      if (ch == KEY_RESIZE) {
        HandleResize();
        continue;
      }
      key = CodeKey(static_cast<int>(ch));
    } else if (ch == 0x1B) {
      key = AfterEscape();
    } else {
      key = TypedCharacterKey(static_cast<char32_t>(ch));
    }
    if (key.empty()) continue;
    if (!too_small_) return key;
    // At the size notice a key would act on a screen nobody sees: Ctrl+C
    // ends the program, anything else is refused with the bell.
    if (key == keys::kCtrlC) throw BreakAtSizeNotice{};
    beep();
  }
}

std::string CursesTerminal::AfterEscape() {
  // Curses hands out the ESC of a sequence it does not know at once, and a
  // lone ESC only after the ESC delay; what is there with it tells them
  // apart. Unknown sequences must not act as ESC (that leaves a menu).
  wint_t next = 0;
  int kind = ReadCharacter(&next);
  if (kind == ERR) return std::string(keys::kEsc);
  if (kind == KEY_CODE_YES) {
    if (next == KEY_RESIZE) {
      ungetch(KEY_RESIZE);
      return std::string(keys::kEsc);
    }
    return CodeKey(static_cast<int>(next));  // Alt with a key: the key
  }
  if (next == '[' || next == 'O') {
    SkipSequence(next == 'O');
    return "";
  }
  if (next == 0x1B) {  // ESC twice
    unget_wch(next);
    return std::string(keys::kEsc);
  }
  return AltKey(static_cast<char32_t>(next));
}

void CursesTerminal::SkipSequence(bool one_byte) {
  // A control sequence: parameter and intermediate bytes, then one final
  // byte; after ESC O just the one byte.
  for (;;) {
    wint_t ch = 0;
    int kind = ReadCharacter(&ch);
    if (kind == ERR) return;
    if (kind == KEY_CODE_YES) {
      ungetch(static_cast<int>(ch));
      return;
    }
    if (one_byte || (ch >= 0x40 && ch <= 0x7E)) return;
    if (ch < 0x20 || ch > 0x3F) {
      unget_wch(ch);
      return;
    }
  }
}

std::string CursesTerminal::ReadKey(std::optional<LocalTime> deadline) {
  using std::chrono::steady_clock;
  // The wait itself runs on the steady clock, so a change of the wall clock
  // (daylight saving time) cannot stretch it.
  std::optional<steady_clock::time_point> until;
  if (deadline) until = steady_clock::now() + (*deadline - Now());

  // After a wait that brought nothing in, curses holds no key to drain.
  bool drained = input_drained_;
  input_drained_ = false;
  bool hung_up = false;
  for (;;) {
    ThrowIfSignalled();
    if (!drained) {
      std::string key = DrainKeys();
      if (!key.empty()) return key;
      if (hung_up) throw TerminalSignal{SIGHUP};
    }

    timespec wait{};
    if (until) {
      auto left = *until - steady_clock::now();
      if (left <= steady_clock::duration::zero()) {
        input_drained_ = true;
        return "";
      }
      auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
      wait.tv_sec = static_cast<std::time_t>(seconds.count());
      wait.tv_nsec = static_cast<long>(
          std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds)
              .count());
    }
    pollfd input{STDIN_FILENO, POLLIN, 0};
    int ready = 0;
    {
      // Only around the check and the wait: a repaint above may block on a
      // stalled terminal, and a signal must still reach us there.
      SignalGate gate;
      ThrowIfSignalled();
      ready = ppoll(&input, 1, until ? &wait : nullptr, gate.open());
    }
    drained = ready == 0;
    if (ready > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
      hung_up = true;  // after the keys still buffered
    }
  }
}

void CursesTerminal::Beep() { beep(); }

LocalTime CursesTerminal::Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  long long ms = (static_cast<long long>(now.tv_sec) + local.tm_gmtoff) * 1000 +
                 now.tv_nsec / 1'000'000;
  return LocalTime{std::chrono::milliseconds{ms}};
}

void CursesTerminal::DiscardTypeAhead() {
  napms(300);
  flushinp();
}

}  // namespace veldrak
