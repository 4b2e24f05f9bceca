#include "utilities/gauge_table.h"

#include <array>
#include <string>
#include <string_view>

#include "frame/calculator_frame.h"

namespace veldrak {

namespace {

struct GaugeRow {
  std::string_view gauge, steel, aluminum, stainless;
};

// Decimal inches; dashes where a material has no such gauge.
constexpr std::array<GaugeRow, 17> kGauges = {{
    {"28", ".0149", "----", "----"},
    {"26", ".0179", ".016", ".020"},
    {"24", ".0239", ".020", ".025"},
    {"22", ".0299", ".025", ".032"},
    {"20", ".0359", ".032", ".036"},
    {"18", ".0478", ".040", ".050"},
    {"16", ".0598", ".050", ".060"},
    {"14", ".0747", ".063", ".075"},
    {"13", ".0897", "----", ".090"},
    {"12", ".1046", ".080", ".105"},
    {"11", ".1196", ".090", ".120"},
    {"10", ".1345", ".100", ".135"},
    {"1/8", "-----", ".125", "----"},
    {"8", ".1644", "----", ".172"},
    {"7", ".1800", "----", "----"},
    {"3/16", ".1900", ".190", ".190"},
    {"1/4", ".2500", ".250", "----"},
}};

// An entry after its leading blanks, padded to the cell's width, closed by
// the column rule.
std::string Cell(std::string_view entry, std::size_t lead, std::size_t width) {
  std::string cell(lead, ' ');
  cell += entry;
  cell.resize(width, ' ');
  return cell + "│";
}

std::string GaugeLine(const GaugeRow& row) {
  // One more blank centres the single-digit gauges under the others.
  const std::size_t gauge_lead = row.gauge.size() == 1 ? 5 : 4;
  return "             │" + Cell(row.gauge, gauge_lead, 11) +
         Cell(row.steel, 4, 14) + Cell(row.aluminum, 4, 13) +
         Cell(row.stainless, 4, 13);
}

}  // namespace

void GaugeTable(Console& console) {
  console.ClearWindow();
  console.PrintLine();
  console.PrintLine("                                   GAUGE TABLE");
  console.PrintLine(
      "             ╒═══════════╤══════════════╤═════════════╤═════════════╕");
  console.PrintLine(
      "             │   GAUGE   │    STEEL     │  ALUMINUM   │  STAINLESS  │");
  console.PrintLine(
      "             ╞═══════════╪══════════════╪═════════════╪═════════════╡");
  for (const GaugeRow& row : kGauges) console.PrintLine(GaugeLine(row));
  console.PrintLine(
      "             └───────────┴──────────────┴─────────────┴─────────────┘");
  console.PrintLine("  PRESS ANY KEY TO CONTINUE...");
  // Whatever key comes only closes the table.
  WaitAnyKey(console);
  console.ResetTextWindow();
}

}  // namespace veldrak
