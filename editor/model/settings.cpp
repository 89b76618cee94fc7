/*
 * Converts the settings to and from the bytes of the settings file and supplies the built-in
 * values. WriteSettings and ReadSettings go through the same fields in the same order, so a change
 * to one needs the same change in the other. Reading lays the file's bytes over an object that
 * holds the built-in values and ends with BringIntoRange, which replaces what is out of range.
 */
#include "editor/model/settings.h"

#include <algorithm>

#include "pc/code_page.h"

namespace editor {
namespace {

using namespace pc::literals;

constexpr std::string_view IdentText = "Texteditor for Kelvano, Version 3.2ß- INI"_cp;

// The file carries the bounds of the page model, which no setting can change.
constexpr std::array<std::uint8_t, 3> Bounds = {LastPage, LastColumn, LastViewRow};

// clang-format off
constexpr formats::ChapterPalette BuiltInColours = {
    0, 0, 0,
    16, 0, 0,   24, 0, 0,   32, 0, 0,   40, 0, 0,   48, 0, 0,   56, 0, 0,
    0, 16, 0,   0, 24, 0,   0, 32, 0,   0, 40, 0,   0, 48, 0,   0, 56, 0,
    0, 0, 16,   0, 0, 24,   0, 0, 32,
};
// clang-format on

constexpr std::array FileNames = {&EditorSettings::current_file_name,
                                  &EditorSettings::entered_file_name,
                                  &EditorSettings::backup_file_name};

void BringIntoRange(EditorSettings& settings) {
  // These three flags mean something whatever their value.
  settings.use_rom_charset = settings.use_rom_charset != 0;
  settings.insert_mode = settings.insert_mode != 0;
  // Only 1 switches autoload off, while the two flags above take anything but 0 as on: a stored 5
  // becomes 0 here but 1 there. This has to come before the range check, which would put the
  // built-in value in place of a 5.
  settings.autoload_off = settings.autoload_off == 1;

  const EditorSettings built_in;
  for (const auto& [field, minimum, maximum] : Options) {
    // An option out of range is reset, not moved to the nearest bound: a tab width of 11 becomes
    // 4, not 10.
    if (settings.*field < minimum || settings.*field > maximum) settings.*field = built_in.*field;
  }
  for (const auto name : FileNames) {
    if (std::ranges::count((settings.*name).bytes, 0) == 0) settings.*name = built_in.*name;
  }
  if (settings.find_length > settings.find_string.size())
    settings.find_length = built_in.find_length;
  SetColourTable(settings, settings.colour_table);
}

}  // namespace

// Cuts the name to 13 characters, so that the NUL still fits into the 14 bytes.
void FileName::Store(std::string_view name) {
  *std::ranges::copy(name.substr(0, bytes.size() - 1), bytes.begin()).out = 0;
}

EditorSettings::EditorSettings() : colour_table(BuiltInColours) {
  ident_text.fill(Blank);
  std::ranges::copy(IdentText, ident_text.begin());
  find_string.fill(Blank);
}

void SetColourTable(EditorSettings& settings, const formats::ChapterPalette& palette) {
  settings.colour_table = palette;
  // Masks instead of capping: 70 becomes 6, not 63.
  for (std::uint8_t& component : settings.colour_table) component &= MaxColourComponent;
}

// The sizes add up to SettingsFileSize: 48 + 6 + 11 + 3 + 48 + 3 * 14 + 16 + 1 = 175.
formats::Bytes WriteSettings(const EditorSettings& settings) {
  formats::ByteWriter out;
  out.Append(settings.ident_text);
  out.Append(settings.reserved);
  for (const Option& option : Options) out.Byte(settings.*option.field);
  out.Append(Bounds);
  out.Append(settings.colour_table);
  for (const auto name : FileNames) out.Append((settings.*name).bytes);
  out.Append(settings.find_string);
  out.Byte(settings.find_length);
  return out.Finish();
}

EditorSettings ReadSettings(formats::ByteView file) {
  EditorSettings settings;
  formats::ByteReader in(file);
  in.Fill(settings.ident_text);
  in.Fill(settings.reserved);
  for (const Option& option : Options) in.Fill({&(settings.*option.field), 1});
  // Steps over the bounds without using them, so that the colours are read from the right place.
  in.Take(Bounds.size());
  in.Fill(settings.colour_table);
  for (const auto name : FileNames) in.Fill((settings.*name).bytes);
  in.Fill(settings.find_string);
  in.Fill({&settings.find_length, 1});
  BringIntoRange(settings);
  return settings;
}

}  // namespace editor
