/*
 * Couples the simulated PC with a visit that runs the reader on it. Start has to come before Press
 * and ExitCode, which use the visit unchecked.
 */
#pragma once

#include <gmock/gmock.h>

#include "reader/program.h"
#include "support/layouts.h"
#include "support/test_pc.h"
#include "support/visit.h"

namespace reader {

using support::Bytes;
using support::Join;
using support::Times;
using enum pc::Key;

struct TestReader : support::TestPc {
  using TestPc::TestPc;

  void Start(const std::string& command_tail = "") {
    // The tail is captured by value, as the default argument dies with this call; the captured
    // `this` means the object must stay where it is.
    visit.emplace(host, [this, command_tail] { return RunReader(machine, command_tail); });
  }
  void Press(const auto&... inputs) { visit->Press(inputs...); }
  std::optional<int> ExitCode() const { return visit->exit_code(); }

  std::optional<support::Visit> visit;
};

// A record of the chapter data file, with the palette Ramp(48, 1). Picture 0 is on page 1.
inline Bytes ChapterRecord(std::uint8_t last_page, const Bytes& text, const Bytes& colours,
                           const Bytes& picture_position = {10, 3}) {
  // The 0xFF bytes after the 0 finish the picture numbers of pages 2 to 31 and fill page 0's
  // position, so that picture_position falls to page 1.
  return Join("OV/VRN", Bytes{last_page}, support::Word(text.size()), support::Word(colours.size()),
              support::Ramp(48, 1), Bytes{0xFF, 0}, Bytes(32, 0xFF), picture_position,
              Bytes(60, 0xFF), text, colours);
}

}  // namespace reader
