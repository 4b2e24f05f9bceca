#ifndef VELDRAK_PARTSIZE_PART_SIZE_MENU_H_
#define VELDRAK_PARTSIZE_PART_SIZE_MENU_H_

#include "console/console.h"

namespace veldrak {

// The five ways to a developed length; returns with the whole-screen
// window, cleared.
void PartSizeMenu(Console& console);

}  // namespace veldrak

#endif  // VELDRAK_PARTSIZE_PART_SIZE_MENU_H_
