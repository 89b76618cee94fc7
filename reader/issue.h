#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The tables that belong to one issue of the magazine. Their contents are in issue.cpp.
namespace reader {

constexpr int SectionCount = 10;
constexpr int SectionSlots = 10;
constexpr int TitleLength = 20;
constexpr int ChapterCount = 27;
constexpr int TuneCount = 5;

struct MenuEntry {
  std::string_view title;  // at most TitleLength characters
  int chapter = 0;
};

struct Tune {
  std::string_view file_name;
  std::uint32_t offset = 0;
};

extern const std::string_view IssueTitle;
extern const std::array<std::uint32_t, ChapterCount> ChapterOffsets;
extern const std::array<std::string_view, SectionCount> SectionNames;
extern const std::array<std::array<MenuEntry, SectionSlots>, SectionCount> EntryLists;
extern const std::array<int, SectionCount> EntryCounts;
extern const std::array<Tune, TuneCount> TuneTable;

}  // namespace reader
