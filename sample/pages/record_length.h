#pragma once

#include "sample/failure.h"
#include "sample/pages/article.h"

namespace sample {

// The reader looks for each chapter at a fixed offset, so a record must fill its place exactly.
// This lengthens it by varying the colours of blanks behind the last page, which nobody sees.
[[nodiscard]] Failure BringToLength(Article& article, std::size_t length);

}  // namespace sample
