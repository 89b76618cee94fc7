#pragma once

#include <gmock/gmock.h>

#include "editor/program.h"
#include "support/layouts.h"
#include "support/test_pc.h"
#include "support/visit.h"

namespace editor {

using support::Bytes;
using support::Join;
using support::TestChapter;
using support::Times;
using enum pc::Key;

// The editor on a test PC. It starts with the first Press, so a test can fill the disk before.
struct TestEditor : support::TestPc {
  using TestPc::TestPc;

  void Press(const auto&... inputs) {
    if (!visit) visit.emplace(host, [this] { return RunEditor(editor), 0; });
    visit->Press(inputs...);
  }

  bool HasEnded() const { return visit->exit_code().has_value(); }
  int OpenWindows() const { return editor.console.screen_stack.screen_depth(); }

  // Straight into and out of the planes. A '#' stands for a PictureMark.
  void Put(int line, int column, std::string_view text, ColourCode colour = 7) {
    for (int cell = line * 80 + column; const std::uint8_t character : formats::BytesOf(text)) {
      chapter.Set(cell++, {character == '#' ? PictureMark : character, colour});
    }
  }
  std::string Line(int line) const {
    std::string text(
        formats::TextOf(formats::WithoutTrailingBlanks(formats::LineOf(chapter.text, line))));
    std::ranges::replace(text, static_cast<char>(PictureMark), '#');
    return text;
  }
  int ColourAt(int line, int column) const { return chapter.colours[line * 80 + column]; }

  void GoTo(int line, int column) {
    const int top_line = std::min(line, 776);
    editor.cursor = {column, line - top_line, top_line};
  }
  std::pair<int, int> Where() const { return {editor.cursor.line(), editor.cursor.column}; }

  Editor editor{machine};
  Chapter& chapter = editor.chapter;
  std::optional<support::Visit> visit;
};

inline std::string Blanks(int count) { return std::string(count, ' '); }

}  // namespace editor
