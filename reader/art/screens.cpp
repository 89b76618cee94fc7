/*
 * Paints three text screens at compile time. Each is built from back to front, with backgrounds
 * and frames before the text, because a later write replaces the cells under it. Write and Centred
 * take a string's length as its width, so a string must hold one byte for each column. Colours are
 * text-mode attributes, with the background in the high four bits and the ink in the low four.
 */
#include "reader/art/screens.h"

#include <string_view>

#include "pc/code_page.h"

namespace reader {
namespace {

using namespace pc::literals;
using pc::Attribute;
using pc::Position;
using pc::TextScreen;

constexpr int Columns = TextScreen::Columns;

// Its characters are written `times` over, from left to right.
struct Text {
  Position at;
  Attribute colour;
  std::string_view characters;
  int times = 1;
};

constexpr void Write(TextScreen& screen, std::initializer_list<Text> texts) {
  // The binding copies each text, so `at` can move without touching the list. Three copies of a
  // two-byte string from column 10 land at 10, 12 and 14.
  for (auto [at, colour, characters, times] : texts) {
    for (int i = 0; i < times; ++i, at.column += static_cast<int>(characters.size())) {
      screen.Write(at, characters, colour);
    }
  }
}

// An odd remainder goes to the right: 75 characters leave 2 columns before them and 3 after.
constexpr Text Centred(int row, Attribute colour, std::string_view characters) {
  return {{row, (Columns - static_cast<int>(characters.size())) / 2}, colour, characters};
}

// Every row is 75 columns wide, with blanks where needed. Each is centred by its own length, so a
// shorter one could slip out of line.
constexpr std::array Logo = {
    "███   ███  █████████  ███        ███   ███   ▄█████▄   ███   ███   ▄█████▄ "_cp,
    "███   ███  ███▀▀▀▀▀▀  ███        ███   ███  ████▀████  ███▄  ███  ████▀████"_cp,
    "███  ▄███  ███        ███        ███   ███  ███   ███  ████  ███  ███   ███"_cp,
    "███ ▄███▀  ███        ███        ███   ███  ███   ███  ████▄ ███  ███   ███"_cp,
    "███▄███▀   ███▄▄▄▄    ███        ███   ███  ███   ███  █████ ███  ███   ███"_cp,
    "██████     ███████    ███        ███   ███  ███▄▄▄███  ███▀█▄███  ███   ███"_cp,
    "███▀███▄   ███        ███        ███▄ ▄███  █████████  ███ █████  ███   ███"_cp,
    "███ ▀███▄  ███        ███         ███ ███   ███   ███  ███ ▀████  ███   ███"_cp,
    "███  ▀███  ███        ███         ▀██▄██▀   ███   ███  ███  ████  ███   ███"_cp,
    "███   ███  ███▄▄▄▄▄▄  ███▄▄▄▄▄▄    █████    ███   ███  ███  ▀███  ████▄████"_cp,
    "███   ███  █████████  █████████     ███     ███   ███  ███   ███   ▀█████▀ "_cp,
};

// One colour for each row of the logo.
constexpr void DrawLogo(TextScreen& screen, int top, std::array<Attribute, Logo.size()> colours) {
  for (int row = 0; row < std::ssize(Logo); ++row) {
    Write(screen, {Centred(top + row, colours[row], Logo[row])});
  }
}

// Self-test

// An evening sky, from the top down, and the dark in which the logo stands.
constexpr void DrawSky(TextScreen& screen) {
  // The shades let more and more of the next ink through: blue over black, red over blue, light
  // red over red, then grey fading into black. The heights add up to 36, so the sky covers rows 0
  // to 35 and ends above the logo.
  constexpr struct {
    int rows;
    Attribute colour;
    std::string_view shade;
  } Bands[] = {
      {5, 0x01, "░"_cp}, {5, 0x01, "▒"_cp}, {5, 0x01, "▓"_cp}, {4, 0x01, "█"_cp},
      {4, 0x14, "░"_cp}, {4, 0x14, "▒"_cp}, {3, 0x14, "▓"_cp}, {2, 0x04, "█"_cp},
      {1, 0x4C, "░"_cp}, {1, 0x4C, "▒"_cp}, {1, 0x08, "▒"_cp}, {1, 0x08, "░"_cp},
  };
  for (int row = 0; const auto& [rows, colour, shade] : Bands) {
    for (int i = 0; i < rows; ++i) Write(screen, {{{row++, 0}, colour, shade, Columns}});
  }
}

constexpr void DrawTestBoxes(TextScreen& screen) {
  struct Line {
    Position at;
    std::string_view text;
    std::string_view unit = {};
  };
  // The two boxes share this column as a border, so a title left of it belongs to the left box.
  constexpr int RightFrame = 34;
  constexpr Line Titles[] = {
      {{6, 16}, "EMM-Test"},         {{11, 14}, "Graphics-Test"}, {{21, 15}, "Music-Test"},
      {{27, 15}, "Mouse-Test"},      {{10, 44}, "Memory-Test"},   {{17, 44}, "CPU-Test"},
      {{23, 41}, "Choosen Control"},
  };
  constexpr Line Labels[] = {
      {{8, 7}, "EMM-Driver  :"},
      {{13, 7}, "Vesa-Driver :"},
      {{14, 7}, "Mode-Support:"},
      {{15, 7}, "Mode-Xsize  :", "(Dec.)"},
      {{16, 7}, "Mode-Ysize  :", "(Dec.)"},
      {{17, 7}, "Pixel-Size  :", "(Dec.)"},
      {{18, 7}, "Granularity :", "(Dec.)"},
      {{23, 7}, "GUS-Card    :"},
      {{24, 7}, "GUS-Port    :", "(Hex.)"},
      {{29, 7}, "Mouse-Driver:"},
      {{30, 7}, "Mouse-Button:", "(Dec.)"},
      {{13, 36}, "Exp. Memory:", "Kbyte"},
      {{14, 36}, "Con. Memory:", "Kbyte"},
      {{20, 36}, "CPU-Type   :"},
  };
  for (const Line& title : Titles) {
    const bool left = title.at.column < RightFrame;
    Write(screen, {{title.at, 0x03, title.text},
                   {{title.at.row + 1, left ? 7 : 36}, 0x01, "─"_cp, left ? 26 : 25}});
  }
  // The label is written whole, then its colon again in another colour. For "EMM-Driver  :" at
  // column 7 the colon is at 7 + 13 - 1 = 19 and a unit would be at 25, which leaves columns 20 to
  // 24 for a result. An empty unit writes nothing.
  for (const auto& [at, text, unit] : Labels) {
    Write(screen, {{at, 0x0D, text},
                   {{at.row, at.column + static_cast<int>(text.size()) - 1}, 0x05, ":"},
                   {{at.row, at.column + 18}, 0x0D, unit}});
  }
}

// Voting form

constexpr void DrawVoterGrid(TextScreen& screen) {
  const auto draw_row = [&](int row, std::string_view line, std::string_view crossing) {
    Write(screen, {{{row, 0}, 0x0F, line, Columns}});
    for (const int column : {19, 39, 59}) screen.Write({row, column}, crossing, 0x0F);
  };
  for (int row = 3; row <= 40; ++row) draw_row(row, " ", "│"_cp);
  // Replaces some of the plain rows, so it must follow them. The lines leave ten rows under each
  // heading, 5 to 14, 18 to 27 and 31 to 40, one for each place of a top ten.
  for (const int row : {4, 15, 17, 28, 30}) draw_row(row, "─"_cp, "┼"_cp);
  draw_row(41, "─"_cp, "┴"_cp);
}

}  // namespace

constexpr TextScreen SelfTestScreen = [] {
  TextScreen screen;
  DrawSky(screen);
  DrawLogo(screen, 37, {0x07, 0x07, 0x09, 0x09, 0x09, 0x09, 0x01, 0x01, 0x01, 0x04, 0x04});
  // Both shadows come before both frames, or the left box's shadow would run across the right box.
  // Each lies one row down and one column right of its frame.
  screen.DrawFrame({1, 6}, {33, 35}, 0x08, 0x0F);
  screen.DrawFrame({9, 35}, {29, 63}, 0x08, 0x0F);
  screen.DrawFrame({0, 5}, {32, 34}, 0x07, 0x0F);
  screen.DrawFrame({8, 34}, {28, 62}, 0x07, 0x0F);
  // The first three entries join the boxes: a junction replaces a corner where the right frame, or
  // its shadow, meets the edge of the left one.
  Write(screen, {
                    {{8, 34}, 0x07, "╠"_cp},
                    {{28, 34}, 0x07, "╠"_cp},
                    {{29, 35}, 0x08, "╠"_cp},
                    {{3, 8}, 0x09, "─"_cp, 24},
                    {{4, 12}, 0x8A, "SELFTEST-RESULTS"},
                    Centred(49, 0x07, "Space: go on      Esc: leave"),
                });
  DrawTestBoxes(screen);
  return screen;
}();

constexpr TextScreen VoterScreen = [] {
  TextScreen screen;
  // The grid covers only rows 3 to 41, so the other cells need their blanks from here.
  screen.cells.fill({' ', 0x0F});
  DrawVoterGrid(screen);
  // The blue bar has to precede the title, which is written into it.
  Write(screen, {
                    {{0, 18}, 0x01, "▐ ▐▐"_cp},
                    {{0, 22}, 0x1F, " ", 31},
                    {{0, 25}, 0x1F, "Kelvano Voter V2.0"},
                    {{0, 53}, 0x01, "▌▌ ▌"_cp},
                    {{1, 0}, 0x0F, "─"_cp, 79},
                    {{3, 0}, 0x09, "Top 10 Coder"},
                    {{3, 21}, 0x09, "Top 10 Composer"},
                    {{3, 41}, 0x09, "Top 10 Graphicans"},
                    {{3, 61}, 0x09, "Top 10 Magazines"},
                    {{16, 0}, 0x09, "Top 10 Boards"},
                    {{16, 21}, 0x09, "Top 10 Games"},
                    {{16, 42}, 0x09, "Top 10 Tools"},
                    {{16, 62}, 0x09, "Top 10 Demos"},
                    {{29, 1}, 0x09, "Top 10 Intros"},
                    {{29, 21}, 0x09, "Top 10 Movies"},
                    {{29, 41}, 0x09, "Top 10 PC-Groups"},
                    {{29, 61}, 0x09, "Top 10 Girls"},
                    {{42, 0}, 0x0D, "Instruction:"},
                    {{42, 15}, 0x05, "'ESC'"},
                    {{42, 27}, 0x05, "= to exit and/or save votes to current drive"},
                    {{43, 15}, 0x05, "'PAGE-UP'"},
                    {{43, 27}, 0x05, "= move a box forwards"},
                    {{44, 15}, 0x05, "'PAGE-DOWN' = move a box backwards"},
                    {{45, 0}, 0x0F, "─"_cp, Columns},
                    Centred(49, 0x03,
                            "The charts of Kelvano are made by its readers. Thank you for voting!"),
                });
  return screen;
}();

constexpr TextScreen ExitScreen = [] {
  TextScreen screen;
  // All of this stays within rows 0 to 24, the height of the screen when shown. The logo takes
  // rows 2 to 12 and columns 2 to 76, and the two bars below it match that width.
  DrawLogo(screen, 2, {0x0F, 0x0B, 0x0B, 0x09, 0x09, 0x09, 0x0D, 0x0D, 0x0C, 0x0C, 0x0E});
  screen.DrawFrame({17, 12}, {23, 67}, 0x01, 0x0F);
  Write(screen, {
                    {{0, 51}, 0x08, "logo by the makers of Kelvano"},
                    {{14, 2}, 0x01, "▒"_cp, 75},
                    {{15, 2}, 0x01, "░"_cp, 75},
                    Centred(18, 0x0F, "Thank you for reading!"),
                    Centred(20, 0x07, "Kelvano lives on what its readers send in:"),
                    Centred(21, 0x07, "a chapter, a picture, a tune or a vote."),
                    Centred(22, 0x0B, "The next issue has room for yours."),
                    {{24, 0}, 0x09, "─"_cp, Columns},
                });
  return screen;
}();

}  // namespace reader
