// The triangle solutions and the oblique routines on any sides and angles,
// through the recording trap: no fault gets past the trap, and every value
// stored is finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "math/oblique_triangle_routines.h"
#include "math/recording_trap.h"
#include "math/triangle_solutions.h"
#include "math/triangle_values.h"

namespace {

using veldrak::TriangleValues;

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size)
      : data_(data), size_(size) {}

  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  // Shop values, the edges of the double range, and any finite double.
  double Value() {
    static constexpr double kPool[] = {1,
                                       2,
                                       3,
                                       5,
                                       6,
                                       7,
                                       8,
                                       10,
                                       0.5,
                                       30,
                                       45,
                                       60,
                                       80,
                                       90,
                                       100,
                                       120,
                                       180,
                                       179.999,
                                       -30,
                                       -90,
                                       360,
                                       1e-300,
                                       1e300,
                                       1.7e308,
                                       4e-320,
                                       3e11,
                                       -1e12,
                                       0.001,
                                       1.4142135623730951,
                                       89.99999999,
                                       1e15};
    const std::uint8_t pick = Byte();
    if (pick < 200) return kPool[pick % std::size(kPool)];
    double value = 0;
    for (std::size_t i = 0; i < sizeof value && pos_ < size_; ++i) {
      reinterpret_cast<std::uint8_t*>(&value)[i] = Byte();
    }
    return std::isfinite(value) ? value : 1;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

void CheckFinite(const TriangleValues& v) {
  for (double x : {v.a, v.b, v.c, v.A, v.B, v.C, v.radA, v.radB, v.radC}) {
    if (!std::isfinite(x)) std::abort();
  }
}

// As the solver screens hand them over: sides made positive, angles as
// typed, the values not known left 0.
void Known(Input& in, TriangleValues& v, int count, bool right) {
  double* sides[] = {&v.a, &v.b, &v.c};
  double* angles[] = {&v.A, &v.B, &v.C};
  for (int n = 0; n < count; ++n) {
    const int which = in.Byte() % (right ? 5 : 6);
    if (which < 3) {
      *sides[which] = std::fabs(in.Value());
    } else {
      *angles[right ? which - 2 : which - 3] = in.Value();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  Input in(data, size);
  veldrak::support::RecordingTrap trap;
  TriangleValues v;
  switch (in.Byte() % 3) {
    case 0:
      Known(in, v, 2, true);
      veldrak::SolveRightTriangle(v, trap);
      break;
    case 1: {
      Known(in, v, 3, false);
      const std::uint8_t answers = in.Byte();
      veldrak::SolveObliqueTriangle(v, trap, [&](char) { return answers & 1; });
      break;
    }
    default: {
      for (double* x :
           {&v.a, &v.b, &v.c, &v.A, &v.B, &v.C, &v.radA, &v.radB, &v.radC}) {
        *x = in.Value();
      }
      switch (in.Byte() % 5) {
        case 0:
          veldrak::SolveSss(v, trap);
          break;
        case 1:
          veldrak::SolveSas(v, trap);
          break;
        case 2:
          veldrak::SolveAas(v, trap);
          break;
        case 3:
          veldrak::SolveSsaAcute(v, trap);
          break;
        default:
          veldrak::SolveSsaObtuse(v, trap);
          break;
      }
    }
  }
  CheckFinite(v);
  return 0;
}
