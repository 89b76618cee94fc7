#pragma once

#include <filesystem>

#include "pc/dos/dos.h"
#include "sample/failure.h"

namespace sample {

// Turns each text "NN-name.txt" of the folder into "NNname.ov", runs the generator over them, and
// leaves settings with which the editor opens the first. The pictures must be on the disk already.
[[nodiscard]] Failure PublishChapters(const std::filesystem::path& texts, pc::Dos& dos);

// Makes the music files of the folder's five scores, taken in the order of their names.
[[nodiscard]] Failure PublishTunes(const std::filesystem::path& scores, pc::Dos& dos);

// Writes the whole issue: pictures, chapters, tunes and, last of all, the interface file.
[[nodiscard]] Failure AssembleIssue(const std::filesystem::path& sources, pc::Dos& dos);

}  // namespace sample
