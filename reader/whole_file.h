#pragma once

#include <string_view>

#include "formats/bytes.h"
#include "pc/dos/dos.h"

namespace reader {

// Writes all of the file, or leaves nothing of it behind.
[[nodiscard]] inline bool WriteWholeFile(pc::Dos& dos, std::string_view name,
                                         formats::ByteView bytes) {
  std::optional<pc::File> file = dos.Create(name);
  if (!file) return false;
  if (file->WriteAll(bytes) && file->Close()) return true;
  file.reset();
  dos.Delete(name);
  return false;
}

}  // namespace reader
