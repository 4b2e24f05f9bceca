/* The floor of a key's round trip through a pseudo-terminal: each byte read
   is written straight back, in raw mode, and nothing else is done. */
#include <termios.h>
#include <unistd.h>

int main(void) {
  struct termios modes;
  if (tcgetattr(0, &modes) == 0) {
    cfmakeraw(&modes);
    tcsetattr(0, TCSANOW, &modes);
  }
  char bytes[4096];
  for (;;) {
    ssize_t count = read(0, bytes, sizeof bytes);
    if (count <= 0) return 0;
    if (write(1, bytes, (size_t)count) != count) return 1;
  }
}
