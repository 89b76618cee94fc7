#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "editor/model/chapter.h"
#include "sample/pages/inks.h"

namespace sample {

// A stretch of a line.
using Cells = std::vector<editor::ChapterCell>;

Cells Inked(std::string_view text, formats::ColourCode ink);
Cells operator+(Cells left, const Cells& right);

// The two ends, with as many copies of the one cell of `filler` between them as make up the width.
Cells Spread(const Cells& left, const Cells& filler, const Cells& right, int width);

// Colours the lines of a text, one after another:
//
//   # A heading    *strong*    `a key or a name`    \* for the sign itself
//   ^c  colour c, 0 to i as in the editor's colour chooser, up to ^. or the end of the line
class MarkupReader {
 public:
  // Fails for a colour that does not exist.
  std::optional<Cells> Read(std::string_view line);

  // Between two * or two `, which may be lines apart.
  bool in_span() const { return span_ink_.has_value(); }

 private:
  std::optional<Ink> span_ink_;
};

}  // namespace sample
