#ifndef VELDRAK_MATH_TRIANGLE_VALUES_H_
#define VELDRAK_MATH_TRIANGLE_VALUES_H_

namespace veldrak {

// The sides and angles both triangle solvers read and write. Side a lies
// opposite angle A, b opposite B, c opposite C; angles in degrees, the work
// angles in radians. The oblique routines hand the work angles to each
// other and to their caller, so they live here too.
struct TriangleValues {
  double a = 0;
  double b = 0;
  double c = 0;
  double A = 0;
  double B = 0;
  double C = 0;
  double radA = 0;
  double radB = 0;
  double radC = 0;
};

}  // namespace veldrak

#endif  // VELDRAK_MATH_TRIANGLE_VALUES_H_
