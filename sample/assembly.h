#pragma once

#include <filesystem>

#include "pc/dos/dos.h"
#include "sample/failure.h"

namespace sample {

// Turns each text "NN-name.txt" of the folder into "NNname.ov", runs the generator over them, and
// leaves settings with which the editor opens the first. The pictures must be on the disk already.
[[nodiscard]] Failure PublishChapters(const std::filesystem::path& texts, pc::Dos& dos);

// Writes the whole issue but its music: pictures, chapters and, last of all, the interface file.
[[nodiscard]] Failure AssembleIssue(const std::filesystem::path& texts, pc::Dos& dos);

}  // namespace sample
