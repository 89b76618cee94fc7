/*
 * Packs the control bar and the menu background and joins them into one file, the bar first.
 */
#include "sample/interface/interface_file.h"

#include "reader/magazine/interface_pictures.h"
#include "sample/interface/iff.h"

namespace sample {

std::optional<formats::Bytes> InterfaceFileOf(const Canvas& bar, const Canvas& background) {
  const formats::Bytes first = IffPictureOf(bar, reader::BackgroundOffset);
  const formats::Bytes second = IffPictureOf(background);
  // The background begins where the bar ends, so the bar must fill its room exactly, while the
  // background may be shorter.
  if (first.size() != reader::BackgroundOffset) return std::nullopt;
  if (second.size() > reader::HighStore::PackedBackground.size) return std::nullopt;

  formats::ByteWriter out;
  out.Append(first);
  out.Append(second);
  return out.Finish();
}

}  // namespace sample
