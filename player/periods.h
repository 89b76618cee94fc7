/*
 * Holds the period of every note at every finetune and converts in both directions that the player
 * needs. A period is the unit of pitch in a module, and the shorter it is, the higher the note.
 * PeriodToNote searches a finetune row for the note of a period, and FrequencyTable gives the
 * value to write to the card for a period. Everything is constexpr, so playing a note costs only a
 * lookup.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

// From notes to periods, and from periods to the card's playback steps.
namespace player {

// Twelve notes to an octave, so C-2 is note 12 and C-3 is note 24.
constexpr int NoteCount = 36;  // C-1 to B-3
constexpr int HighestNote = NoteCount - 1;
// These two are the extremes of the whole PeriodTable: B-3 at finetune +7 and C-1 at finetune -8.
// They bound the FrequencyTable, so they must follow any change to the rows.
constexpr int ShortestPeriod = 108;
constexpr int LongestPeriod = 907;

using PeriodRow = std::array<int, NoteCount>;

// One row for each finetune: 0, +1 ... +7, then -8 ... -1.
constexpr int FirstNegativeFinetune = 8;
// clang-format off
constexpr std::array<PeriodRow, 16> PeriodTable = {{
    {856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
     428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
     214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113},
    {850, 802, 757, 715, 674, 637, 601, 567, 535, 505, 477, 450,
     425, 401, 379, 357, 337, 318, 300, 284, 268, 253, 239, 225,
     213, 201, 189, 179, 169, 159, 150, 142, 134, 126, 119, 113},
    {844, 796, 752, 709, 670, 632, 597, 563, 532, 502, 474, 447,
     422, 398, 376, 355, 335, 316, 298, 282, 266, 251, 237, 224,
     211, 199, 188, 177, 167, 158, 149, 141, 133, 125, 118, 112},
    {838, 791, 746, 704, 665, 628, 592, 559, 528, 498, 470, 444,
     419, 395, 373, 352, 332, 314, 296, 280, 264, 249, 235, 222,
     209, 198, 187, 176, 166, 157, 148, 140, 132, 125, 118, 111},
    {832, 785, 741, 699, 660, 623, 588, 555, 524, 495, 467, 441,
     416, 392, 370, 350, 330, 312, 294, 278, 262, 247, 233, 220,
     208, 196, 185, 175, 165, 156, 147, 139, 131, 124, 117, 110},
    {826, 779, 736, 694, 655, 619, 584, 551, 520, 491, 463, 437,
     413, 390, 368, 347, 328, 309, 292, 276, 260, 245, 232, 219,
     206, 195, 184, 174, 164, 155, 146, 138, 130, 123, 116, 109},
    {820, 774, 730, 689, 651, 614, 580, 547, 516, 487, 460, 434,
     410, 387, 365, 345, 325, 307, 290, 274, 258, 244, 230, 217,
     205, 193, 183, 172, 163, 154, 145, 137, 129, 122, 115, 109},
    {814, 768, 725, 684, 646, 610, 575, 543, 513, 484, 457, 431,
     407, 384, 363, 342, 323, 305, 288, 272, 256, 242, 228, 216,
     204, 192, 181, 171, 161, 152, 144, 136, 128, 121, 114, 108},
    {907, 856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480,
     453, 428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240,
     226, 214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120},
    {900, 850, 802, 757, 715, 675, 636, 601, 567, 535, 505, 477,
     450, 425, 401, 379, 357, 337, 318, 300, 284, 268, 253, 238,
     225, 212, 200, 189, 179, 169, 159, 150, 142, 134, 126, 119},
    {894, 844, 796, 752, 709, 670, 632, 597, 563, 532, 502, 474,
     447, 422, 398, 376, 355, 335, 316, 298, 282, 266, 251, 237,
     223, 211, 199, 188, 177, 167, 158, 149, 141, 133, 125, 118},
    {887, 838, 791, 746, 704, 665, 628, 592, 559, 528, 498, 470,
     444, 419, 395, 373, 352, 332, 314, 296, 280, 264, 249, 235,
     222, 209, 198, 187, 176, 166, 157, 148, 140, 132, 125, 118},
    {881, 832, 785, 741, 699, 660, 623, 588, 555, 524, 494, 467,
     441, 416, 392, 370, 350, 330, 312, 294, 278, 262, 247, 233,
     220, 208, 196, 185, 175, 165, 156, 147, 139, 131, 123, 117},
    {875, 826, 779, 736, 694, 655, 619, 584, 551, 520, 491, 463,
     437, 413, 390, 368, 347, 328, 309, 292, 276, 260, 245, 232,
     219, 206, 195, 184, 174, 164, 155, 146, 138, 130, 123, 116},
    {868, 820, 774, 730, 689, 651, 614, 580, 547, 516, 487, 460,
     434, 410, 387, 365, 345, 325, 307, 290, 274, 258, 244, 230,
     217, 205, 193, 183, 172, 163, 154, 145, 137, 129, 122, 115},
    {862, 814, 768, 725, 684, 646, 610, 575, 543, 513, 484, 457,
     431, 407, 384, 363, 342, 323, 305, 288, 272, 256, 242, 228,
     216, 203, 192, 181, 171, 161, 152, 144, 136, 128, 121, 114},
}};
// clang-format on

// The highest note whose period is `period` or more; note 0 for a period longer than all.
constexpr int PeriodToNote(int period, const PeriodRow& row = PeriodTable[0]) {
  // The binary search relies on the periods of a row falling from left to right. It finds the
  // first note that is shorter than `period`, and the note before it is the answer. In the plain
  // row, both 428 and 420 stop at 404, note 13, and so give note 12.
  const auto shorter = std::ranges::partition_point(row, [=](int note) { return note >= period; });
  // For a period above 856 in the plain row the search stops at note 0, and the step back would
  // give -1. A period below the whole row stops at the end and gives the highest note.
  return std::max(static_cast<int>(shorter - row.begin()) - 1, 0);
}

// Index 907 is the last valid one, so a period must be limited to that before it is looked up.
constexpr auto BuildFrequencyTable() {
  constexpr int PeriodClock = 3'579'364;   // a period's playback rate is this over the period
  // The step size depends on the number of active voices, so a different number needs a different
  // value here, or everything plays out of tune.
  constexpr int CentihertzPerStep = 3030;  // of Frequency Control, with 20 active voices
  std::array<std::uint16_t, LongestPeriod + 1> table{};
  for (int period = ShortestPeriod; period <= LongestPeriod; ++period) {
    // The division comes first and leaves whole hertz: period 428 gives 8363 Hz, or 836,300
    // centihertz.
    const int centihertz = PeriodClock / period * 100;
    // Adding half a step rounds to the nearest one: (836,300 + 1515) / 3030 = 276. The results run
    // from 130 for the longest period to 1094 for the shortest, well within 16 bits.
    table[period] =
        static_cast<std::uint16_t>((centihertz + CentihertzPerStep / 2) / CentihertzPerStep);
  }
  return table;
}

// The Frequency Control value of each period; 0, which freezes a voice, below ShortestPeriod.
constexpr auto FrequencyTable = BuildFrequencyTable();

}  // namespace player
