#include "shell/fault_report.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace veldrak {

std::string FaultLine(const Fault& fault) {
  std::string_view file = fault.where().file_name();
  file = file.substr(file.find_last_of('/') + 1);
  std::uint32_t hash = 2166136261u;  // FNV-1a, folded to 16 bits
  for (char ch : file)
    hash = (hash ^ static_cast<unsigned char>(ch)) * 16777619u;
  char address[16];
  std::snprintf(address, sizeof address, "%04X:%04X",
                static_cast<unsigned>((hash >> 16) ^ (hash & 0xFFFF)),
                static_cast<unsigned>(fault.where().line() & 0xFFFF));
  constexpr std::string_view kModule = "VELDRAK ";  // padded to 8
  return std::string(FaultMessage(fault.kind())) + " in module " +
         std::string(kModule) + " at address " + address;
}

void FaultReport(Console& console, const Fault& fault) {
  console.ReleaseTextWindow();
  console.PrintLine();
  console.PrintLine(FaultLine(fault));
  console.PrintLine();
  console.HitAnyKeyToReturn();
}

void BreakReport(Console& console) {
  console.ReleaseTextWindow();
  console.HitAnyKeyToReturn();
}

}  // namespace veldrak
