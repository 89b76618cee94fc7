/*
 * Builds the machine on a temporary directory and reads its text screen and DAC back in forms a
 * test can compare.
 */
#include "support/test_pc.h"

#include "pc/code_page.h"

namespace support {
namespace {

pc::Config WithDriveC(pc::Config config, const std::filesystem::path& directory) {
  config.drives['C'] = directory;
  return config;
}

}  // namespace

TestPc::TestPc(pc::Config config) : machine(WithDriveC(std::move(config), disk.path()), host) {}

std::string TestPc::Text(pc::Position at, int length) const {
  std::string text;
  for (int i = 0; i < length; ++i) {
    text += pc::GlyphToUtf8(static_cast<char>(CellAt({at.row, at.column + i}).character));
  }
  // For all blanks the search gives npos, which plus one wraps to 0 and leaves an empty string.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string TestPc::Screen() const {
  std::string screen;
  for (int row = 0; row < machine.video.text_mode().rows(); ++row) screen += Row(row) + '\n';
  return screen;
}

Bytes TestPc::DacEntry(int entry) const {
  // Three bytes an entry, so entry 2 is bytes 6 to 8.
  return Join(ByteView(machine.video.dac()).subspan(3 * entry, 3));
}

}  // namespace support
