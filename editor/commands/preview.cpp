/*
 * Draws the cursor's page as pixels in a graphics mode, waits for the keyboard and returns to text
 * mode. The text is drawn first, the picture over it, and the palette is loaded last, because part
 * of it comes from the picture's file. A picture that is missing, misplaced or unreadable is left
 * out without a message, and its share of the palette stays black.
 */
#include "editor/commands/preview.h"

#include <algorithm>

#include "editor/screen/appearance.h"
#include "editor/screen/text_view.h"
#include "editor/screen/window.h"
#include "formats/picture_file.h"
#include "pc/dos/names.h"
#include "pc/video/banked_frame.h"

namespace editor {
namespace {

using formats::CellHeight;
using formats::CellWidth;
using formats::ColourCodes;
using formats::FirstTextEntry;

constexpr int PictureDrop = 4;  // pixels below the top of its line
constexpr std::size_t PictureBytesRead = formats::PackedPixelsOffset + 64'000;

// The colour of the palette in which the text screen shows a code.
int ShownColour(int code) { return AttributeOf(static_cast<ColourCode>(code)) & 0x0F; }

void DrawPreviewText(pc::BankedFrame& frame, const Chapter& chapter, int page) {
  const formats::Font font = BuildEditorFont();
  for (int cell = 0; cell < PageCells; ++cell) {
    const auto [character, colour] = chapter.Get(page * PageCells + cell);
    // Nothing is drawn for these cells, so the background shows, or the picture that is drawn
    // afterwards.
    if (character == Blank || character == PictureMark) continue;
    // SetPreviewPalette loads one entry for each code below ColourCodes. A code beyond them has
    // none of its own and is reduced by ShownColour to a value from 0 to 15.
    const int entry = FirstTextEntry + (colour < ColourCodes ? colour : ShownColour(colour));
    frame.DrawGlyph({cell % LineCells * CellWidth, cell / LineCells * CellHeight},
                    formats::GlyphOf(font, character), static_cast<std::uint8_t>(entry));
  }
}

// Returns the picture's palette, or black if there is no picture to draw.
formats::PicturePalette DrawPreviewPicture(pc::BankedFrame& frame, pc::Dos& dos,
                                           const formats::PagePicture& picture) {
  const std::string name = formats::TextBeforeNul(picture.page_picture_name);
  // The place comes from the picture table and is checked before it is turned into pixels, so that
  // the picture cannot start outside the page.
  const bool on_page =
      picture.page_picture_column < LineCells && picture.page_picture_line < PageLines;
  if (!on_page || !pc::DosName(name)) return {};

  const std::optional<formats::Bytes> file = pc::ReadFile(dos, name, PictureBytesRead);
  if (!file || !formats::TextOf(*file).starts_with("OV")) return {};
  formats::ByteReader in(*file);
  in.Take(formats::PictureRecordOffset);
  const std::optional<formats::PictureRecord> record = formats::ReadPictureRecord(in.rest());
  if (!record) return {};

  // Starts as all zeros, so pixels that the packed data does not reach take entry 0, the
  // background.
  formats::PictureBuffer pixels{};
  formats::UnpackPicture(record->packed_pixels, pixels);
  const auto [width, height] = record->size;
  // The rows lie next to each other without gaps, so width * height pixels from the start are the
  // whole picture.
  frame.Draw({picture.page_picture_column * CellWidth,
              picture.page_picture_line * CellHeight + PictureDrop},
             width, std::span(pixels).first(width * height));
  return record->picture_palette;
}

void SetPreviewPalette(pc::Video& video, const formats::PicturePalette& picture_palette,
                       const formats::ChapterPalette& colour_table) {
  const auto colour = [&](int index) {
    // A colour takes three bytes: colour 2 is at bytes 6 to 8.
    return formats::ByteView(colour_table).subspan(3 * index, 3);
  };
  formats::ByteWriter palette;
  // The order makes the numbering: the background, the picture's colours from 1 on, then the text
  // colours. The picture's own entry 0 is dropped for the chapter's colour 0. Text lands on
  // FirstTextEntry only if the picture palette has exactly that many colours.
  palette.Append(colour(0));
  palette.Append(formats::ByteView(picture_palette).subspan(3));
  for (int code = 0; code < ColourCodes; ++code) palette.Append(colour(ShownColour(code)));
  video.WriteDac(palette.Finish());
}

}  // namespace

Next RunPreview(Editor& editor) {
  if (!editor.preview_bank_step) return Next::ReadKey;
  pc::Machine& machine = editor.machine;
  const int page = editor.cursor.page();
  // Taken before the mode changes, as that destroys the text on the screen. Being declared before
  // the frame, it is destroyed after it, when text mode is back.
  const SavedScreen text_screen(editor.console);

  pc::BankedFrame frame(machine.video, *editor.preview_bank_step);
  frame.SetMode();
  DrawPreviewText(frame, editor.chapter, page);
  formats::PicturePalette picture_palette{};
  // With a picture mark on the cursor's line the page is shown without its picture, and the black
  // palette stays.
  if (!CursorLineHasPictureMark(editor.chapter, editor.cursor)) {
    picture_palette = DrawPreviewPicture(frame, machine.dos, editor.chapter.picture_table[page]);
  }
  SetPreviewPalette(machine.video, picture_palette, editor.settings.colour_table);

  machine.keyboard.Wait();
  machine.video.SetTextMode();
  // Setting the mode brings back the standard font and palette, so the editor's own have to be
  // loaded again.
  DressTextMode(machine.video, editor.settings);
  return Next::ReadKey;
}

}  // namespace editor
