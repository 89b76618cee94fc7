#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "formats/bytes.h"
#include "reader/issue.h"
#include "tunes/result.h"

namespace sample {

// From the text of a score to its module.
Result<formats::Bytes> CompileScore(std::string_view text);

// By their names on the host.
using MusicFiles = std::map<std::string, formats::Bytes>;

// Puts each module at the place that its row of the reader's TuneTable names.
Result<MusicFiles> PlaceModules(std::span<const formats::Bytes, reader::TuneCount> modules);

}  // namespace sample
