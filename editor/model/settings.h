#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/model/cursor.h"
#include "formats/bytes.h"
#include "formats/planes.h"

namespace editor {

constexpr std::string_view SettingsFile = "c:\\editor.ini";
constexpr std::size_t SettingsFileSize = 175;
constexpr std::string_view NewTextName = "newtext.ov";

// A name and its NUL. The bytes behind them keep what they held, and reach files as they are.
struct FileName {
  FileName() = default;
  explicit FileName(std::string_view name) { Store(name); }

  std::string text() const { return formats::TextBeforeNul(bytes); }
  std::string base() const { return text().substr(0, text().find('.')); }
  void Store(std::string_view name);

  std::array<std::uint8_t, 14> bytes{};
};

// What the editor keeps from one run to the next; as it is made, it holds the built-in values.
struct EditorSettings {
  EditorSettings();

  std::string_view search_text() const {
    return formats::TextOf(find_string).substr(0, find_length);
  }

  std::array<std::uint8_t, 48> ident_text{};
  std::array<std::uint8_t, 6> reserved = {0x03, 0x02, 0x0A, 0x06, 0xCB, 0x07};

  std::uint8_t tab_width = 4;
  std::uint8_t return_column = 0;
  std::uint8_t use_rom_charset = 1;  // 1 loads the editor's font
  std::uint8_t insert_mode = 1;
  std::uint8_t autoload_off = 0;
  std::uint8_t speed_option = 0;  // only kept and shown
  std::uint8_t menu_colour = 15;
  std::uint8_t help_colour = 12;
  std::uint8_t status_colour = 7;
  std::uint8_t new_file_colour = 7;
  std::uint8_t mark_colour = 7;

  formats::ChapterPalette colour_table;
  FileName current_file_name{NewTextName};
  FileName entered_file_name;
  FileName backup_file_name;
  std::array<std::uint8_t, 16> find_string{};
  std::uint8_t find_length = 0;
};

struct Option {
  using Field = std::uint8_t EditorSettings::*;

  Field field;
  std::uint8_t minimum;
  std::uint8_t maximum;
};

// In the order of the settings file and of the options window.
constexpr std::array<Option, 11> Options = {{
    {&EditorSettings::tab_width, 4, 10},
    {&EditorSettings::return_column, 0, LastColumn},
    {&EditorSettings::use_rom_charset, 0, 1},
    {&EditorSettings::insert_mode, 0, 1},
    {&EditorSettings::autoload_off, 0, 1},
    {&EditorSettings::speed_option, 0, 1},
    {&EditorSettings::menu_colour, 0, 15},
    {&EditorSettings::help_colour, 0, 15},
    {&EditorSettings::status_colour, 0, 15},
    {&EditorSettings::new_file_colour, 0, 15},
    {&EditorSettings::mark_colour, 0, 15},
}};

constexpr int MaxColourComponent = 63;

// Keeps the 6 bits of each component that the DAC takes.
void SetColourTable(EditorSettings& settings, const formats::ChapterPalette& palette);

formats::Bytes WriteSettings(const EditorSettings& settings);

// Takes any bytes: a field that is missing or out of its range gets its built-in value.
EditorSettings ReadSettings(formats::ByteView file);

}  // namespace editor
