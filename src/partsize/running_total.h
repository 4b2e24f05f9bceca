#ifndef VELDRAK_PARTSIZE_RUNNING_TOTAL_H_
#define VELDRAK_PARTSIZE_RUNNING_TOTAL_H_

#include <functional>
#include <string_view>

#include "console/console.h"
#include "math/running_total.h"
#include "shell/calculator_frame.h"

namespace veldrak {

inline constexpr std::string_view kResultHint = "OR PRESS <ENTER> FOR RESULT";

// One bend for all flanges: distances typed at (14, column) until a zero or
// empty entry, each added with `bend` (K or BA). The running values show
// while the total is positive; the hint under the prompt then too, or on
// every pass when `hint_always`. An empty list leaves the total so that
// the developed length reads 0, not the bend's own length.
struct DistanceList {
  int column;
  std::string_view prompt;
  bool hint_always;
  Method method;
  double bend;
  std::function<void()> show_running;
};
void RunDistanceList(Console& console, RunningTotal& total,
                     const DistanceList& list);

// A bend per flange: a distance at (16, column), then the bend after it,
// and so on. `enter_bend` asks the bend's values and gives its radius; a
// radius of 0 gives the result, but only while the total is positive (the
// running values show then too). A zero distance gives the result always.
struct BendList {
  int distance_column;
  std::string_view distance_prompt;
  std::function<double()> enter_bend;
  Method method;
  const double* bend;  // the latest bend's K or BA; 0 before the first
  std::function<void()> show_running;
};
void RunBendList(Console& console, RunningTotal& total, const BendList& list);

// The bend after a flange: the radius at row 16 under the hint (when
// `hint`), then the angle, adjusted, unless the radius is 0. Returns
// whether the bend has a radius.
bool ReadBend(Console& console, bool hint, std::string_view radius_prompt,
              std::string_view angle_prompt, double& R, double& A);

// Material thickness on row 13, developed length on row 15.
void ShowThicknessAndLength(Console& console, double T, double L);

// Restart and the way back to the part size menu.
SubMenu PartSizeSubMenu(Redraw after_other_key = Redraw::kInPlace);

}  // namespace veldrak

#endif  // VELDRAK_PARTSIZE_RUNNING_TOTAL_H_
