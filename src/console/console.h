#ifndef VELDRAK_CONSOLE_CONSOLE_H_
#define VELDRAK_CONSOLE_CONSOLE_H_

#include <string>
#include <string_view>

#include "console/cp437.h"
#include "console/screen.h"
#include "console/terminal.h"

namespace veldrak {

// The operations every screen draws and reads with. Works on the screen
// model and shows it on the terminal before each wait for a key, so the
// terminal is written once per interaction.
class Console {
 public:
  explicit Console(Terminal& terminal) : terminal_(terminal) {}

  const Screen& screen() const { return screen_; }

  void SetScreenMode(bool color);
  void SetColor(int fg, int bg);
  // Faults "Illegal function call" unless 1 <= top <= bottom <= 25.
  void SetTextWindow(int top, int bottom);
  void ResetTextWindow();
  void ClearWindow();
  // The row must be inside the text window or be row 25, the column 1-80;
  // anything else faults "Illegal function call".
  void Locate(int row, int column);

  // Screen texts are UTF-8 and shown in code page 437.
  void PrintText(std::string_view text);
  void PrintLine(std::string_view text = "");
  void PrintUsing(std::string_view picture, double value, bool line_end = true);

  // One edited line of at most 255 code page 437 characters.
  std::string LineInput(std::string_view prompt);
  // One plain number; other entries get "Redo from start".
  double InputNumber(std::string_view prompt);

  // One key; an extended key gives character 0 alone.
  std::string WaitKey();
  // The waiting key, or "" when there is none. In the real terminal it
  // waits for a key at most until the clock's next change.
  std::string PollKey();
  // Waits for a key, as PollKey would until one comes; the key is dropped.
  void PollUntilKey();
  void Beep();

  std::string DateText();  // "mm-dd-yyyy"
  std::string TimeText();  // "hh:mm:ss", to the nearest second

  // The ending shared by the fault report and *Break*: the rest of the
  // screen is open to it (the window becomes rows 1-25, the cursor stays).
  void ReleaseTextWindow();
  // "Hit any key to return to system", a short pause, typed-ahead keys
  // dropped, one key, a line end.
  void HitAnyKeyToReturn();

 private:
  std::string ReadKey(bool poll);

  Terminal& terminal_;
  Screen screen_;
  Cp437Texts cp437_;
  bool last_poll_empty_ = false;
};

}  // namespace veldrak

#endif  // VELDRAK_CONSOLE_CONSOLE_H_
