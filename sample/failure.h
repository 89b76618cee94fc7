#pragma once

#include <optional>
#include <string>

namespace sample {

// What went wrong, for the build's log. None if all went well.
using Failure = std::optional<std::string>;

}  // namespace sample
