#ifndef VELDRAK_MATH_UTILITY_FORMULAS_H_
#define VELDRAK_MATH_UTILITY_FORMULAS_H_

namespace veldrak {

// The largest through hole under a countersink: the diameter the cone of
// included angle A (degrees) and diameter D reaches on the far side of a
// sheet of thickness T, never below 0.
double MinimumThruDiameter(double T, double A, double D);

// Millimetres to inches by the shop's single-precision 1/25.4.
double MillimetresToInches(double M);

// Open area in percent of round holes of diameter D whose centres are S
// apart: on a square grid, and at the corners of equilateral triangles.
double SquareOpenArea(double D, double S);
double StaggeredOpenArea(double D, double S);

}  // namespace veldrak

#endif  // VELDRAK_MATH_UTILITY_FORMULAS_H_
