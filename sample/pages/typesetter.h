#pragma once

#include <istream>
#include <string_view>

#include "sample/failure.h"
#include "sample/pages/article.h"

// A chapter's text is UTF-8. Each line is set as it stands, below the one before, unless it is one
// of these commands:
//
//   @palette NAME               one of those in inks.cpp
//   @page HEADLINE              starts a page, with one column of the full width
//   @column LEFT WIDTH [LINE]   goes on in another column, from the top or from that line
//   @picture FILE               one of the gallery's; the text goes on below it
//   @box [TITLE] ... @end       frames the lines between
//
// The signs that colour the text are in markup.h.
namespace sample {

// Sets the text into a fresh article. A failure begins with the number of the line at fault.
[[nodiscard]] Failure Typeset(std::istream& source, std::string_view section, Article& article);

}  // namespace sample
