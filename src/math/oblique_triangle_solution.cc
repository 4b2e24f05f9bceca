#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "math/fault.h"
#include "math/oblique_triangle_routines.h"
#include "math/shop_constants.h"
#include "math/triangle_solutions.h"

namespace veldrak {

namespace {

using Value = double TriangleValues::*;

constexpr Value a = &TriangleValues::a, b = &TriangleValues::b,
                c = &TriangleValues::c, A = &TriangleValues::A,
                B = &TriangleValues::B, C = &TriangleValues::C,
                radA = &TriangleValues::radA, radB = &TriangleValues::radB,
                radC = &TriangleValues::radC;

// One step of a row: an exchange, a computation, or a routine.
enum class Op {
  kSwap,        // x <-> y
  kThirdAngle,  // x := 180 - (the other two angles)
  kWorkAngle,   // x := y * DTR
  kSideC,       // c := sin(radC) / sin(radA) * a
  kSss,
  kSas,
  kAas,
  kSsaAcute,
  kSsaObtuse,
};

struct Step {
  Op op;
  Value x = nullptr;
  Value y = nullptr;
};

constexpr Step Swap(Value x, Value y) { return {Op::kSwap, x, y}; }
constexpr Step ThirdAngle(Value x) { return {Op::kThirdAngle, x}; }
constexpr Step WorkAngle(Value rad, Value angle) {
  return {Op::kWorkAngle, rad, angle};
}
constexpr Step SideC{Op::kSideC}, Sss{Op::kSss}, Sas{Op::kSas}, Aas{Op::kAas},
    SsaAcute{Op::kSsaAcute}, SsaObtuse{Op::kSsaObtuse};

constexpr char kNoQuestion = 0;

// The known values (in the order a, b, c, A, B, C), the exchanges that
// bring them into a routine's arrangement, the angle the user is asked
// about, and the routine with the exchanges back: `steps` without a
// question or after "N", `if_obtuse` after "Y".
struct Row {
  std::string_view known;
  std::vector<Step> before;
  char question;
  std::vector<Step> steps;
  std::vector<Step> if_obtuse = {};
};

const Row kRows[] = {
    {"abc", {}, kNoQuestion, {Sss}},
    {"abC", {}, kNoQuestion, {Sas}},
    {"bcA",
     {Swap(a, b), Swap(b, c), Swap(C, A)},
     kNoQuestion,
     {Sas, Swap(b, a), Swap(c, a), Swap(A, C), Swap(B, C)}},
    {"acB",
     {Swap(b, c), Swap(C, B)},
     kNoQuestion,
     {Sas, Swap(c, b), Swap(B, C)}},
    {"abA", {}, 'B', {SsaAcute}, {SsaObtuse, WorkAngle(radC, C), SideC}},
    {"abB",
     {Swap(a, b), Swap(A, B)},
     'A',
     {SsaAcute, Swap(a, b), Swap(B, A)},
     {SsaObtuse, Swap(A, B), WorkAngle(radC, C), SideC, Swap(a, b)}},
    {"acA",
     {Swap(c, b)},
     'C',
     {SsaAcute, Swap(b, c), Swap(B, C)},
     {SsaObtuse, WorkAngle(radC, C), SideC, Swap(b, c), Swap(B, C)}},
    {"acC",
     {Swap(b, a), Swap(a, c), Swap(A, C)},
     'A',
     {SsaAcute, Swap(c, a), Swap(a, b), Swap(C, A), Swap(A, B)},
     {SsaObtuse, Swap(A, B), WorkAngle(radA, A), WorkAngle(radB, B),
      WorkAngle(radC, C), Swap(a, b), SideC, Swap(b, c), Swap(B, C)}},
    {"bcB",
     {Swap(a, b), Swap(b, c), Swap(A, B)},
     'C',
     {SsaAcute, Swap(c, b), Swap(b, a), Swap(B, A), Swap(A, C)},
     {SsaObtuse, WorkAngle(radC, C), Swap(B, C), SideC, Swap(A, B), Swap(a, c),
      Swap(b, c)}},
    {"bcC",
     {Swap(a, c), Swap(A, C)},
     'B',
     {SsaAcute, Swap(c, a), Swap(C, A)},
     {SsaObtuse, WorkAngle(radC, C), Swap(B, C), SideC, Swap(A, B), Swap(B, C),
      Swap(a, c)}},
    {"aAB", {ThirdAngle(C)}, kNoQuestion, {Aas}},
    {"aAC", {ThirdAngle(B)}, kNoQuestion, {Aas}},
    {"aBC", {ThirdAngle(A)}, kNoQuestion, {Aas}},
    {"bAB",
     {ThirdAngle(C), Swap(a, b), Swap(A, B)},
     kNoQuestion,
     {Aas, Swap(a, b), Swap(A, B)}},
    {"bBC",
     {ThirdAngle(A), Swap(a, b), Swap(A, B)},
     kNoQuestion,
     {Aas, Swap(a, b), Swap(A, B)}},
    {"bAC",
     {ThirdAngle(B), Swap(a, b), Swap(A, B)},
     kNoQuestion,
     {Aas, Swap(a, b), Swap(A, B)}},
    {"cAC",
     {ThirdAngle(B), Swap(a, c), Swap(A, C)},
     kNoQuestion,
     {Aas, Swap(a, c), Swap(A, C)}},
    {"cBC",
     {ThirdAngle(A), Swap(a, c), Swap(A, C)},
     kNoQuestion,
     {Aas, Swap(a, c), Swap(A, C)}},
    {"cAB",
     {ThirdAngle(C), Swap(a, c), Swap(A, C)},
     kNoQuestion,
     {Aas, Swap(a, c), Swap(A, C)}},
};

// The values greater than 0, named in the order of the rows.
std::string Known(const TriangleValues& v) {
  std::string known;
  const std::pair<char, Value> names[] = {{'a', a}, {'b', b}, {'c', c},
                                          {'A', A}, {'B', B}, {'C', C}};
  for (const auto& [name, value] : names) {
    if (v.*value > 0) known += name;
  }
  return known;
}

void Run(TriangleValues& v, CalculationFailureTrap& trap, const Step& step) {
  switch (step.op) {
    case Op::kSwap:
      return std::swap(v.*step.x, v.*step.y);
    case Op::kThirdAngle: {
      const Value first = step.x == A ? B : A;
      const Value second = step.x == C ? B : C;
      return trap.Step(v.*step.x, [&] { return 180 - (v.*first + v.*second); });
    }
    case Op::kWorkAngle:
      return trap.Step(v.*step.x, [&] { return v.*step.y * DTR; });
    case Op::kSideC:
      return trap.Step(v.c, [&] {
        return CheckedDivide(CheckedSin(v.radC), CheckedSin(v.radA)) * v.a;
      });
    case Op::kSss:
      return SolveSss(v, trap);
    case Op::kSas:
      return SolveSas(v, trap);
    case Op::kAas:
      return SolveAas(v, trap);
    case Op::kSsaAcute:
      return SolveSsaAcute(v, trap);
    case Op::kSsaObtuse:
      return SolveSsaObtuse(v, trap);
  }
}

void RunAll(TriangleValues& v, CalculationFailureTrap& trap,
            const std::vector<Step>& steps) {
  for (const Step& step : steps) Run(v, trap, step);
}

}  // namespace

void SolveObliqueTriangle(TriangleValues& v, CalculationFailureTrap& trap,
                          const ObtuseQuestion& is_obtuse) {
  const std::string known = Known(v);
  for (const Row& row : kRows) {
    if (row.known != known) continue;
    RunAll(v, trap, row.before);
    const bool obtuse = row.question != kNoQuestion && is_obtuse(row.question);
    return RunAll(v, trap, obtuse ? row.if_obtuse : row.steps);
  }
}

}  // namespace veldrak
