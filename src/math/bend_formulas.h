#ifndef VELDRAK_MATH_BEND_FORMULAS_H_
#define VELDRAK_MATH_BEND_FORMULAS_H_

namespace veldrak {

// Bend angles are typed in degrees and adjusted once: a negative angle has
// 360 added, so -90 is 270 but -400 stays at -40.
double AdjustedAngle(double A);

// Everything the K-factor formula works out for one bend: the outside
// setback X, X-(R+T), Z and the K-factor K.
struct KFactorBend {
  double X = 0;
  double XR = 0;
  double Z = 0;
  double K = 0;
};

// T thickness, R inside radius, A adjusted angle in degrees. No angle guard:
// the caller decides what 180 degrees and more mean.
KFactorBend KFactorBendValues(double T, double R, double A);

// The length one bend takes off the sum of its outside flange lengths.
double BendKFactor(double T, double R, double A);

// The inside radius that gives the 90-degree K-factor K: the 90-degree
// formula worked backwards.
double RadiusFromKFactor(double T, double K);

// The length of the neutral axis through the bend (A adjusted, in degrees).
double BendAllowance(double T, double R, double A);

}  // namespace veldrak

#endif  // VELDRAK_MATH_BEND_FORMULAS_H_
