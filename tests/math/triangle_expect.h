#ifndef VELDRAK_TESTS_MATH_TRIANGLE_EXPECT_H_
#define VELDRAK_TESTS_MATH_TRIANGLE_EXPECT_H_

#include <gtest/gtest.h>

#include "math/triangle_values.h"

namespace veldrak::support {

// The six values a results screen shows, as it shows them (four decimals).
struct Six {
  double a, b, c, A, B, C;
};

inline TriangleValues Values(const Six& six) {
  TriangleValues v;
  v.a = six.a, v.b = six.b, v.c = six.c;
  v.A = six.A, v.B = six.B, v.C = six.C;
  return v;
}

inline void ExpectSix(const TriangleValues& v, const Six& six) {
  constexpr double kShown = 0.00005;
  EXPECT_NEAR(v.a, six.a, kShown) << "a";
  EXPECT_NEAR(v.b, six.b, kShown) << "b";
  EXPECT_NEAR(v.c, six.c, kShown) << "c";
  EXPECT_NEAR(v.A, six.A, kShown) << "A";
  EXPECT_NEAR(v.B, six.B, kShown) << "B";
  EXPECT_NEAR(v.C, six.C, kShown) << "C";
}

}  // namespace veldrak::support

#endif  // VELDRAK_TESTS_MATH_TRIANGLE_EXPECT_H_
