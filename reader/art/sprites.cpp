/*
 * Turns character drawings into sprites at compile time. Each ink becomes a DAC entry, and the
 * buttons are then made by stamping signs onto copies of a plain and a lit plate. The inks rely on
 * the order in which the palettes put their colours from FirstArrowEntry and FirstButtonEntry on,
 * so a change to one side needs the same change on the other.
 */
#include "reader/art/sprites.h"

#include <string_view>

#include "reader/art/palettes.h"

namespace reader {
namespace {

// A pixel is drawn as one of these characters, from dark to light; '.' is DAC entry 0.
constexpr std::string_view ArrowInks = "wxyz";
// An ink's place in its string is its distance from the first entry: '0' is 192, 'a' is 200 and
// 'g' is 206. No character may stand in both strings, since EntryOf looks among the arrow's inks
// first.
constexpr std::string_view ButtonInks = "01234567abcdefg";  // slate, then amber

constexpr std::string_view Arrow =
    "....ww......"
    "....wzw....."
    "....wzzw...."
    "wwwwwzyzw..."
    "wzzzzzyyzw.."
    "wyyyyyyyyyw."
    "wxxxxxxxxw.."
    "wwwwwxxxw..."
    "....wxxw...."
    "....wxw....."
    "....ww......";

// The plate stands out because its fill darkens from 6 at the top to 1 at the bottom, with a light
// edge on the left and a dark one on the right.
constexpr std::string_view WidePlate =
    "10000000000000000000000000000001"
    "05666666666666666666666666666650"
    "05555555555555555555555555555510"
    "05444444444444444444444444444410"
    "05444444444444444444444444444410"
    "05444444444444444444444444444410"
    "05444444444444444444444444444410"
    "05333333333333333333333333333310"
    "05333333333333333333333333333310"
    "05333333333333333333333333333310"
    "05333333333333333333333333333310"
    "05222222222222222222222222222210"
    "05222222222222222222222222222210"
    "05222222222222222222222222222210"
    "05222222222222222222222222222210"
    "02111111111111111111111111111110"
    "10000000000000000000000000000001";

// Shaded the other way round, dark at the top and left and bright at the bottom and right, so that
// it looks pressed in.
constexpr std::string_view WidePlateLit =
    "10000000000000000000000000000001"
    "0bbbbbbbbbbbbbbbbbbbbbbbbbbbbbc0"
    "0bccccccccccccccccccccccccccccf0"
    "0bccccccccccccccccccccccccccccf0"
    "0bddddddddddddddddddddddddddddf0"
    "0bddddddddddddddddddddddddddddf0"
    "0bddddddddddddddddddddddddddddf0"
    "0beeeeeeeeeeeeeeeeeeeeeeeeeeeef0"
    "0beeeeeeeeeeeeeeeeeeeeeeeeeeeef0"
    "0beeeeeeeeeeeeeeeeeeeeeeeeeeeef0"
    "0beeeeeeeeeeeeeeeeeeeeeeeeeeeef0"
    "0beeeeeeeeeeeeeeeeeeeeeeeeeeeef0"
    "0bfffffffffffffffffffffffffffff0"
    "0bfffffffffffffffffffffffffffff0"
    "0bfffffffffffffffffffffffffffff0"
    "0dggggggggggggggggggggggggggggg0"
    "10000000000000000000000000000001";

// The wide plates' shading again, row for row, at 20 columns.
constexpr std::string_view NarrowPlate =
    "10000000000000000001"
    "05666666666666666650"
    "05555555555555555510"
    "05444444444444444410"
    "05444444444444444410"
    "05444444444444444410"
    "05444444444444444410"
    "05333333333333333310"
    "05333333333333333310"
    "05333333333333333310"
    "05333333333333333310"
    "05222222222222222210"
    "05222222222222222210"
    "05222222222222222210"
    "05222222222222222210"
    "02111111111111111110"
    "10000000000000000001";

constexpr std::string_view NarrowPlateLit =
    "10000000000000000001"
    "0bbbbbbbbbbbbbbbbbc0"
    "0bccccccccccccccccf0"
    "0bccccccccccccccccf0"
    "0bddddddddddddddddf0"
    "0bddddddddddddddddf0"
    "0bddddddddddddddddf0"
    "0beeeeeeeeeeeeeeeef0"
    "0beeeeeeeeeeeeeeeef0"
    "0beeeeeeeeeeeeeeeef0"
    "0beeeeeeeeeeeeeeeef0"
    "0beeeeeeeeeeeeeeeef0"
    "0bfffffffffffffffff0"
    "0bfffffffffffffffff0"
    "0bfffffffffffffffff0"
    "0dggggggggggggggggg0"
    "10000000000000000001";

// What stands on the buttons, side by side in the order of their frames.
constexpr int SignHeight = 9;

// Arrows to the right, left, up and down, each padded to 13 columns so that Stamp can cut the rows
// into equal parts.
constexpr std::string_view PageSigns =
    ".......#..........#................................."
    ".......##........##.............#..................."
    ".......###......###............###......###########."
    ".##########....##########.....#####......#########.."
    ".###########..###########....#######......#######..."
    ".##########....##########...#########......#####...."
    ".......###......###........###########......###....."
    ".......##........##..........................#......"
    ".......#..........#.................................";

// The digits 1 to 5, each 8 columns wide.
constexpr std::string_view TuneSigns =
    "...##.....####....####......##...######."
    "..###....##..##..##..##....###...##....."
    ".####........##......##...####...##....."
    "...##........##......##..##.##...#####.."
    "...##.......##.....###...##.##.......##."
    "...##......##........##..######......##."
    "...##.....##.........##.....##.......##."
    "...##....##......##..##.....##...##..##."
    ".######..######...####......##....####..";

constexpr std::uint8_t EntryOf(char ink) {
  if (ink == '.') return 0;
  const std::size_t arrow_ink = ArrowInks.find(ink);
  const bool is_arrow = arrow_ink != std::string_view::npos;
  return static_cast<std::uint8_t>(is_arrow ? FirstArrowEntry + arrow_ink
                                            : FirstButtonEntry + ButtonInks.find(ink));
}

template <typename SpriteType>
constexpr SpriteType SpriteOf(std::string_view drawing) {
  SpriteType sprite;
  // The sprites are constant expressions, so at() turns a drawing that is too short into a compile
  // error.
  for (std::size_t i = 0; i < sprite.pixels.size(); ++i) sprite.pixels[i] = EntryOf(drawing.at(i));
  return sprite;
}

// Puts one of `count` signs on the button, `shift` pixels right of and below its middle.
constexpr void Stamp(auto& button, std::string_view signs, int count, int sign, int shift,
                     char ink) {
  // The arrows' 468 characters over 9 rows are 52 a row, and a count of 4 makes each sign 13 wide.
  // On a plate of 32 by 17, its left edge is at (32 - 13) / 2 = 9 and its top at 4, before the
  // shift.
  const int width = static_cast<int>(signs.size()) / SignHeight / count;
  const int left = (button.width - width) / 2 + shift;
  const int top = (button.height - SignHeight) / 2 + shift;
  for (int y = 0; y < SignHeight; ++y) {
    for (int x = 0; x < width; ++x) {
      // Each row of the drawing holds a slice of every sign. With four signs of 13, row 1 of sign
      // 2 begins at (1 * 4 + 2) * 13 = 78. Other cells than '#' keep the plate.
      if (signs[(y * count + sign) * width + x] != '#') continue;
      button.pixels[(top + y) * button.width + left + x] = EntryOf(ink);
    }
  }
}

// A light sign with a shadow on the plain plate, and a dark one sunk into the lit plate.
template <typename Button, int Count>
constexpr auto ButtonFrames(std::string_view plate, std::string_view lit_plate,
                            std::string_view signs) {
  // The plain frames come first, so the lit form of a frame lies Count further on.
  std::array<Button, 2 * Count> frames;
  for (int sign = 0; sign < Count; ++sign) {
    frames[sign] = SpriteOf<Button>(plate);
    // The shadow is stamped first, as the sign has to cover it where they overlap.
    Stamp(frames[sign], signs, Count, sign, 1, '1');
    Stamp(frames[sign], signs, Count, sign, 0, '7');
    frames[Count + sign] = SpriteOf<Button>(lit_plate);
    // The shift moves the sign down and right along with the pressed plate.
    Stamp(frames[Count + sign], signs, Count, sign, 1, 'a');
  }
  return frames;
}

}  // namespace

constexpr MenuArrow MenuArrowSprite = SpriteOf<MenuArrow>(Arrow);

constexpr std::array<Sprite<32, 17>, 2 * PageButtonCount> PageButtonSprites =
    ButtonFrames<Sprite<32, 17>, PageButtonCount>(WidePlate, WidePlateLit, PageSigns);

constexpr std::array<Sprite<20, 17>, 2 * TuneCount> TuneButtonSprites =
    ButtonFrames<Sprite<20, 17>, TuneCount>(NarrowPlate, NarrowPlateLit, TuneSigns);

}  // namespace reader
