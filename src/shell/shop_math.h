#ifndef VELDRAK_SHELL_SHOP_MATH_H_
#define VELDRAK_SHELL_SHOP_MATH_H_

// Moved to the math layer; kept until the triangle routines include it there.
#include "math/shop_constants.h"

#endif  // VELDRAK_SHELL_SHOP_MATH_H_
