#include "console/console.h"

#include "console/cp437.h"

namespace veldrak {

// Placeholder: just enough for the backend to be tried against.
void Console::SetScreenMode(bool color) { screen_.SetColorMode(color); }
void Console::SetColor(int fg, int bg) { screen_.SetColors(fg, bg); }
void Console::ClearWindow() { screen_.ClearWindow(); }
void Console::PrintText(std::string_view text) {
  for (char ch : Utf8ToCp437(text)) screen_.Put(static_cast<std::uint8_t>(ch));
}
void Console::PrintLine(std::string_view text) {
  PrintText(text);
  screen_.LineEnd();
}
std::string Console::WaitKey() {
  terminal_.Present(screen_);
  std::string key;
  while (key.empty()) key = terminal_.ReadKey(std::nullopt);
  return key.substr(0, 1);
}

}  // namespace veldrak
