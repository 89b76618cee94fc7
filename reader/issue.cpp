// To publish an issue, edit this file and rebuild the reader.
#include "reader/issue.h"

#include "pc/code_page.h"

namespace reader {

using namespace pc::literals;  // write "Grüße"_cp for a text that is not plain ASCII

// clang-format off

// On the self-test screen; at most 28 characters.
constexpr std::string_view IssueTitle = "K E L V A N O    Issue 1";

// By chapter number: the Offset column of kelvano.map. That is hexadecimal, so write 0x3596.
constexpr std::array<std::uint32_t, ChapterCount> ChapterOffsets = {
          0,  13'718,  16'419,  28'899,  60'698,  68'815,  72'066,  84'567,  85'666,
     93'637,  97'431, 119'394, 125'471, 127'944, 144'566, 172'310, 174'532, 177'276,
    207'401, 210'611, 215'403, 218'347, 224'493, 228'137, 233'511, 243'785, 246'858,
};

// 9 to 13 characters each.
constexpr std::array<std::string_view, SectionCount> SectionNames = {
    "Editorial",  "First Steps", "The Handbook",  "Under the Lid", "Publishing",
    "The Gallery", "Short Stories", "Workshops",  "Music Corner",  "Last Words",
};

// For each section, up to ten titles with their chapter numbers.
constexpr std::array<std::array<MenuEntry, SectionSlots>, SectionCount> EntryLists = {{
    {{{"Welcome to Kelvano", 0}}},
    {{{"How to read", 1}, {"How to vote", 25}}},
    {{{"Writing a chapter", 11}, {"Colours and boxes", 9}, {"Placing pictures", 26},
      {"Files and options", 10}}},
    {{{"Packing the planes", 22}, {"Packing a picture", 17}, {"How the tunes work", 19},
      {"Sixty-four steps", 24}, {"Five banks of pixels", 6}, {"The self-test", 7},
      {"A map of the files", 16}}},
    {{{"Your own issue", 2}}},
    {{{"Landscapes", 8}, {"Made of numbers", 14}}},
    {{{"The last disk", 3}, {"Night shift", 4}}},
    {{{"Laying out a page", 20}, {"Choosing a palette", 21}, {"Drawing with blocks", 13},
      {"Writing short", 12}}},
    {{{"The five tunes", 23}, {"Rows and ticks", 19}, {"Effects at a glance", 18},
      {"Making a sample", 15}}},
    {{{"Until next time", 5}}},
}};

// How many titles each section has; at least one.
constexpr std::array<int, SectionCount> EntryCounts = {1, 2, 4, 7, 1, 2, 2, 4, 4, 1};

// For the keys 1 to 5. The last one also plays at the start.
constexpr std::array<Tune, TuneCount> TuneTable = {{
    {"kelvano.{c}", 0},
    {"kelvano.{a}", 0},
    {"kelvano.{a}", 109'386},
    {"kelvano.{c}", 133'578},
    {"kelvano.{Σ}"_cp, 0},
}};

// clang-format on

}  // namespace reader
