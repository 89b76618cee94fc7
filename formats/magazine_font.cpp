/*
 * Defines the font, a constant array filled from an included table.
 */
#include "formats/magazine_font.h"

namespace formats {

const Font MagazineFont = {
#include "magazine_font.inc"
};

}  // namespace formats
