#ifndef VELDRAK_TRIG_TRIANGLE_SCREEN_H_
#define VELDRAK_TRIG_TRIANGLE_SCREEN_H_

#include <array>
#include <span>
#include <string_view>

#include "console/console.h"
#include "frame/calculator_frame.h"
#include "math/triangle_values.h"

namespace veldrak {

// What the two triangle solvers share on screen: their opening, the
// diagram choice, the prompts' window and the results.

// Rows 8-16: where the labels lie on the figure.
using TriangleDiagram = std::array<std::string_view, 9>;

// The solver's title box on rows 5-7 and the hints for the diagram choice,
// the first hint at (20, hint_column), the others centred under it.
void OpenTriangleSolver(Console& console, TextLines title, int hint_column);

// Shows the diagrams in turn on SPACE until ENTER (true: go on with the
// diagram left on screen) or ESC (false: the solver has left). Other keys
// ring the bell.
bool ChooseOrientation(Console& console,
                       std::span<const TriangleDiagram> diagrams);

// Rows 18-25, cleared, for the prompts.
void OpenPrompts(Console& console);

// The six values under the diagram (angle A as the fixed right angle where
// `right_angle_at_A`), then any key, and the solver leaves.
void ShowTriangleResults(Console& console, const TriangleValues& v,
                         bool right_angle_at_A);

}  // namespace veldrak

#endif  // VELDRAK_TRIG_TRIANGLE_SCREEN_H_
