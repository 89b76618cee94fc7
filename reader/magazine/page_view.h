#pragma once

#include <array>

#include "reader/art/sprites.h"
#include "reader/magazine/magazine.h"

namespace reader {

// The places on the screen that a control bar's picture is drawn around.
constexpr std::array<pc::Point, PageButtonCount> PageButtonsAt = {
    {{48, 410}, {8, 410}, {87, 410}, {126, 410}}};
constexpr std::array<pc::Point, TuneCount> TuneButtonsAt = {
    {{183, 410}, {183, 430}, {183, 451}, {367, 410}, {367, 430}}};
constexpr pc::Point CurrentPageAt = {80, 458};
constexpr pc::Point PageCountAt = {120, 458};

// Shows a chapter page by page above the control bar until Esc. It fades in from a dark screen and
// out again.
void OpenChapter(Magazine& magazine, int number);

}  // namespace reader
