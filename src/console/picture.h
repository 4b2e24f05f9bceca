#ifndef VELDRAK_CONSOLE_PICTURE_H_
#define VELDRAK_CONSOLE_PICTURE_H_

#include <string>
#include <string_view>

namespace veldrak {

// A numeric picture such as "    MATERIAL THICKNESS =  ##.####": a label
// followed by one field of '#'s with a '.', at the end. Returns the label
// and the value laid out in the field, rounded half away from zero; a value
// too wide for the field follows a "%" (plain, or in a D exponent form).
std::string FormatPicture(std::string_view picture, double value);

}  // namespace veldrak

#endif  // VELDRAK_CONSOLE_PICTURE_H_
