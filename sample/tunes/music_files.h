#pragma once

#include <array>
#include <istream>

#include "formats/bytes.h"
#include "pc/dos/dos.h"
#include "reader/issue.h"
#include "sample/failure.h"

namespace sample {

[[nodiscard]] Failure CompileScore(std::istream& source, formats::Bytes& module);

// In the order of the reader's TuneTable.
using Modules = std::array<formats::Bytes, reader::TuneCount>;

// Puts each module into the file and at the offset that the table names.
[[nodiscard]] Failure WriteMusicFiles(const Modules& modules, pc::Dos& dos);

}  // namespace sample
