/*
 * Puts pictures on pages and lifts them off again. Both commands let the user move a rectangle of
 * marks over the page and write the result to the chapter only when Enter is pressed. Inserting
 * first asks for a file and needs just its size and name, as the page refers to the picture by
 * name. Moving takes the picture out of the chapter beforehand, so that the page is seen without
 * it, and keeps a copy of the chapter for cancelling.
 */
#include "editor/commands/picture_placing.h"

#include <algorithm>
#include <utility>

#include "editor/commands/file_dialogs.h"
#include "editor/model/page_pictures.h"
#include "editor/screen/text_view.h"
#include "formats/picture_file.h"

namespace editor {
namespace {

constexpr Attribute ErrorColour = 0x02;
constexpr std::size_t InspectedBytes = 16;

constexpr FileDialog PictureDialogRecord = {
    "\nInsert .ovp files...\n\n\nEnter filename: (ESC to exit)", formats::PictureExtension};

constexpr WindowRecord BadPictureRecord = {{12, 16}, 4, 48, R"(
Not a valid .ovp file!
Press Space to enter a new name or ESC.)"};

// The size of the picture whose name the user has entered; none if the user gave up.
std::optional<formats::PictureSize> AskForPicture(Editor& editor) {
  // Declared outside the callback, because the size is taken from these bytes after the dialog has
  // closed.
  std::optional<formats::Bytes> head;
  const auto read_head = [&](const std::string& name) -> Complaint {
    head = pc::ReadFile(editor.machine.dos, name, InspectedBytes);
    if (head) return std::nullopt;
    return PictureFileErrorRecord.In(ErrorColour);
  };
  // A file that cannot be read is a complaint inside the dialog. One that can be read but holds no
  // picture is found out here, and the whole dialog starts again if the user wants to retry. The
  // dialog succeeds only after read_head has filled head.
  while (RunReadDialog(editor, PictureDialogRecord, read_head)) {
    const std::optional<formats::ByteView> record = formats::RecordOfPictureFile(*head);
    if (const auto size = record ? formats::ReadPictureSize(*record) : std::nullopt) return size;
    if (!AskToRetry(editor.console, BadPictureRecord.In(ErrorColour))) break;
  }
  return std::nullopt;
}

void DrawArea(pc::TextScreen& screen, const PictureArea& area, Attribute colour) {
  for (int row = area.line; row < std::min(area.line + area.cells_high, ViewRows); ++row) {
    screen.Fill({row, area.column}, area.cells_wide, {PictureMark, colour});
  }
}

// Shows the cursor's page from its top and lets the arrow keys move the area over it. Returns the
// key that ended this: Enter, one that cancels, or Delete if the picture can be removed.
Key MoveArea(Editor& editor, PictureArea& area, bool can_remove) {
  // With the page shown from its top, a line of the page is also a row of the screen, which
  // DrawArea relies on. The cursor is put back before returning, whichever key ended the loop.
  const CursorPosition saved_cursor = std::exchange(editor.cursor, TopOfPage(editor.cursor.page()));
  DrawStatusLine(editor);
  // An empty key is no arrow, so the first round moves by 0 and shows the area before any key is
  // read.
  Key key{};
  while (key != Key::Enter && !Cancels(key) && !(can_remove && key == Key::Delete)) {
    // Each difference is -1, 0 or 1: Left gives 0 - 1 = -1 across and 0 down.
    area = Moved(area, (key == Key::Right) - (key == Key::Left),
                 (key == Key::Down) - (key == Key::Up));
    // Drawing the text anew wipes the area from its former place.
    DrawTextView(editor.console.screen(), editor.chapter, editor.cursor);
    DrawArea(editor.console.screen(), area, editor.settings.mark_colour);
    key = editor.console.ReadKey();
  }
  editor.cursor = saved_cursor;
  return key;
}

}  // namespace

Next InsertPicture(Editor& editor) {
  const int page = editor.cursor.page();
  // A page has room for one picture in the table.
  if (editor.chapter.picture_table[page].page_picture_used) return Next::ReadKey;
  const std::optional<formats::PictureSize> size = AskForPicture(editor);
  if (!size) {
    DrawStatusLine(editor);
    return Next::ReadKey;
  }

  formats::PagePicture picture{
      .page_picture_width = static_cast<std::uint16_t>(size->pixel_width),
      .page_picture_height = static_cast<std::uint16_t>(size->pixel_height),
  };
  // The dialog leaves the entered name in the settings. As many bytes as the picture's name field
  // holds are copied, so the settings' field must be at least that long.
  std::copy_n(editor.settings.entered_file_name.bytes.begin(), picture.page_picture_name.size(),
              picture.page_picture_name.begin());
  PictureArea area = AreaOf(picture);
  if (MoveArea(editor, area, /*can_remove=*/false) == Key::Enter) {
    PlacePicture(editor.chapter, page, picture, area, editor.settings.mark_colour);
  }
  // The picture may now cover the cursor, and settling moves the cursor off it.
  return Next::SettleCursor;
}

Next MovePicture(Editor& editor) {
  const int page = editor.cursor.page();
  // A copy, as the table's entry is about to be cleared by RemovePicture, while its name, size and
  // place are still needed.
  const formats::PagePicture picture = editor.chapter.picture_table[page];
  if (!picture.page_picture_used) return Next::ReadKey;

  // The whole chapter is copied, so cancelling also brings back the cells under the picture and
  // the text_changed flag.
  const Chapter before = editor.chapter;
  RemovePicture(editor.chapter, page);
  PictureArea area = AreaOf(picture);
  const Key key = MoveArea(editor, area, /*can_remove=*/true);
  if (key == Key::Enter)
    PlacePicture(editor.chapter, page, picture, area, editor.settings.mark_colour);
  // Delete is neither Enter nor a cancelling key: nothing is placed or restored, and the picture
  // stays removed.
  if (Cancels(key)) editor.chapter = before;
  return Next::SettleCursor;
}

}  // namespace editor
