#include "console/curses_terminal.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/cp437.h"
#include "console/curses_keys.h"
#include "console/keys.h"

namespace veldrak {
namespace {

// Signals that end the program the orderly way, and those that mean it
// crashed; SIGWINCH and SIGTSTP belong to curses.
constexpr std::array kEndSignals{SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr std::array kCrashSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// Shared with the signal handlers, so plain data only.
volatile std::sig_atomic_t g_signal = 0;
termios g_saved_modes;
char g_restore[256];
volatile std::size_t g_restore_length = 0;
SCREEN* g_screen = nullptr;

extern "C" void OnEndSignal(int signal_number) { g_signal = signal_number; }

// Runs with the program in an unknown state: only async-signal-safe calls.
extern "C" void OnCrashSignal(int signal_number) {
  if (g_restore_length > 0) {
    ssize_t ignored = write(STDOUT_FILENO, g_restore, g_restore_length);
    (void)ignored;
  }
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved_modes);
  raise(signal_number);
}

// The one way out of curses mode, for every path that ends the program.
void RestoreTerminal() {
  if (g_screen != nullptr && !isendwin()) {
    curs_set(1);
    endwin();
  }
  g_restore_length = 0;
}

bool CodesetIsUtf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

void InstallEndSignalHandlers() {
  for (int signal_number : kEndSignals) {
    struct sigaction old_action;
    sigaction(signal_number, nullptr, &old_action);
    // A signal ignored by whoever started us (nohup) stays ignored.
    if (old_action.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: the wait for a key must end
    sigaction(signal_number, &action, nullptr);
  }
}

void ResetEndSignalHandlers() {
  for (int signal_number : kEndSignals) {
    struct sigaction old_action;
    sigaction(signal_number, nullptr, &old_action);
    if (old_action.sa_handler != OnEndSignal) continue;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
  }
}

void InstallCrashHandlers() {
  for (int signal_number : kCrashSignals) {
    struct sigaction action {};
    action.sa_handler = OnCrashSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigaction(signal_number, &action, nullptr);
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
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    AppendRestoreCapability(name);
  }
}

// Blocks the signals that end a wait for a key, so that checking for them
// and starting to wait cannot race; ppoll lets them in atomically. Held
// from the first wait to the shutdown, not opened and closed on each one.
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

// The end signals blocked outside ppoll, from the first wait on.
std::optional<SignalGate> g_gate;

void ThrowIfSignalled() {
  if (g_signal != 0) throw TerminalSignal{g_signal};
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

}  // namespace

// For sanitizer builds: curses keeps what it allocated for a terminal type
// it could not use, and has no call that frees it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:new_prescr\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

CursesTerminal::CursesTerminal() {
  if (g_screen != nullptr) throw StartError("the terminal is already open");

  std::setlocale(LC_ALL, "");
  // Numbers are read and printed the same way in every locale.
  std::setlocale(LC_NUMERIC, "C");
  if (!CodesetIsUtf8()) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    if (!CodesetIsUtf8()) {
      throw StartError(
          "needs a UTF-8 locale to draw its screen, and none is available "
          "(C.UTF-8 did not work either)");
    }
  }
  // Without a terminal on both sides reads fail at once (a busy loop) and
  // escape codes would fill a file.
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw StartError("needs a terminal on standard input and output");
  }
  if (tcgetattr(STDIN_FILENO, &g_saved_modes) != 0) {
    throw StartError(std::string("cannot read the terminal settings: ") +
                     std::strerror(errno));
  }
  // A short ESC delay unless the user asked for another.
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(25);

  // Ours before curses starts, so that curses leaves SIGINT and SIGTERM
  // alone (its handlers would end the program from inside the handler).
  InstallEndSignalHandlers();
  const char* term = std::getenv("TERM");
  std::string type = term == nullptr ? "" : term;
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    ResetEndSignalHandlers();
    if (type.empty()) {
      throw StartError("TERM is not set; set it to the terminal's type");
    }
    throw StartError("cannot use terminal type \"" + type +
                     "\"; set TERM to the terminal's type");
  }
  set_term(screen);
  const char* cursor_address = tigetstr("cup");
  if (cursor_address == nullptr ||
      cursor_address == reinterpret_cast<char*>(-1)) {
    endwin();
    delscreen(screen);
    ResetEndSignalHandlers();
    throw StartError("terminal type \"" + type +
                     "\" cannot place the cursor; set TERM to the "
                     "terminal's type");
  }
  g_screen = screen;
  static bool exit_hook = false;
  if (!exit_hook) exit_hook = std::atexit(RestoreTerminal) == 0;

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

void CursesTerminal::Shutdown() {
  RestoreTerminal();
  // A signal held back since the last wait comes in now, for main to see.
  g_gate.reset();
}

int CursesTerminal::PendingSignal() { return g_signal; }

int CursesTerminal::DieOfSignal(int signal_number) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signal_number);
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(signal_number);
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

void CursesTerminal::DrawCell(int row, int column, const Cell& cell) {
  wchar_t text[2] = {static_cast<wchar_t>(Printable(Cp437ToUnicode(cell.ch))),
                     L'\0'};
  const Pen& pen = PenFor(cell.fg, cell.bg);
  cchar_t shown;
  setcchar(&shown, text, pen.bold ? A_BOLD : A_NORMAL, pen.pair, nullptr);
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
  std::string notice =
      "VELDRAK needs a terminal of at least " + std::to_string(kColumns) +
      " x " + std::to_string(kRows) + "; this one is " + std::to_string(COLS) +
      " x " + std::to_string(LINES) + ".";
  // Word by word, so the notice reads in any width.
  int row = 0;
  std::string line;
  std::size_t start = 0;
  while (start < notice.size() && row < LINES) {
    std::size_t end = notice.find(' ', start);
    if (end == std::string::npos) end = notice.size();
    std::string word = notice.substr(start, end - start);
    start = end + 1;
    if (!line.empty() &&
        static_cast<int>(line.size() + 1 + word.size()) > COLS) {
      mvaddnstr(row++, 0, line.c_str(), COLS);
      line.clear();
    }
    line += line.empty() ? word : " " + word;
  }
  if (!line.empty() && row < LINES) mvaddnstr(row, 0, line.c_str(), COLS);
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
    int kind = wget_wch(stdscr, &ch);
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
    // Keys typed at the size notice would act on a screen nobody sees.
    if (!key.empty() && !too_small_) return key;
  }
}

std::string CursesTerminal::AfterEscape() {
  // Curses hands out the ESC of a sequence it does not know at once, and a
  // lone ESC only after the ESC delay; what is there with it tells them
  // apart. Unknown sequences must not act as ESC (that leaves a menu).
  wint_t next = 0;
  int kind = wget_wch(stdscr, &next);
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
    int kind = wget_wch(stdscr, &ch);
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

  if (!g_gate) g_gate.emplace();
  // After a wait that brought nothing in, curses holds no key to drain.
  bool drained = input_drained_;
  input_drained_ = false;
  bool hung_up = false;
  for (;;) {
    ThrowIfSignalled();
    if (!drained) {
      std::string key = DrainKeys();
      if (!key.empty()) return key;
      ThrowIfSignalled();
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
    int ready = ppoll(&input, 1, until ? &wait : nullptr, g_gate->open());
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
