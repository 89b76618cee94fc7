/*
 * Saves the chapter, loads one from a dialog, by a given name or at the start, and tells chapter
 * files from others. The loads share one path: the file is read and checked in full, then unpacked
 * into the editor's chapter, and its colour table is applied. A Complaint is the window to show
 * for a failure; an empty one means success, which is why the tests on it look inverted.
 */
#include "editor/commands/chapter_files.h"

#include "editor/screen/appearance.h"

namespace editor {
namespace {

constexpr FileDialog SaveDialogRecord = {
    "\nSave text in Kelvano\nformat (.OV)\n\nEnter filename: (ESC to exit)",
    formats::ChapterExtension, FieldColour};

constexpr WindowRecord BadChapterRecord = {{12, 16}, 4, 48, R"(
Not a valid Kelvano format.
Press Space to continue or ESC for the menu.)"};

// The cursor stays where it is.
Complaint Load(Editor& editor, const std::string& name) {
  // The callback runs once the file has passed the checks, so a missing or malformed file leaves
  // the chapter and colours as they were.
  return UseChapterFile(editor.machine.dos, name, [&](const formats::ChapterFile& file) {
    formats::UnpackChapter(file, editor.chapter.text, editor.chapter.colours);
    editor.chapter.picture_table = file.picture_table;
    editor.chapter.picture_count = file.header.picture_total;
    SetColourTable(editor.settings, file.header.file_palette);
    ApplyPalette(editor.machine.video, editor.settings.colour_table);
  });
}

}  // namespace

bool SaveChapterFile(Editor& editor) {
  const Chapter& chapter = editor.chapter;
  const std::optional<formats::ChapterFile> file =
      formats::PackChapter(chapter.text, chapter.colours, editor.settings.colour_table,
                           chapter.picture_table, chapter.picture_count);
  // If packing gives nothing, the dialog still runs, and the user sees the same error as for a
  // refused write.
  return RunWriteDialog(editor, SaveDialogRecord,
                        file ? std::optional(formats::WriteChapterFile(*file)) : std::nullopt);
}

void LoadChapterFile(Editor& editor) {
  const auto load = [&](const std::string& name) { return Load(editor, name); };
  if (RunReadDialog(editor, LoadDialogRecord, load)) FinishFileCommand(editor);
}

void LoadChosenChapter(Editor& editor, const std::string& name) {
  // Stored before the load, because FinishFileCommand takes the current name from the entered one.
  editor.settings.entered_file_name.Store(name);
  {
    // Lives in this block alone, so it is gone before the load dialog opens its own window.
    const FileNameWindow window(editor.console, LoadDialogRecord);
    const Complaint complaint = Load(editor, name);
    if (!complaint) return FinishFileCommand(editor);
    if (!AskToRetry(editor.console, *complaint)) return;
  }
  LoadChapterFile(editor);
}

void Autoload(Editor& editor) {
  const std::string name = editor.settings.current_file_name.text();
  // The order matters: Load comes last, once the setting and the magic allow it, and its complaint
  // is dropped.
  const bool loaded = !editor.settings.autoload_off &&
                      IsChapterFile(editor.machine.dos, name, formats::MagicTest::Whole) &&
                      !Load(editor, name);
  // A blank chapter under the old name would invite saving over that file and its backup.
  if (!loaded) editor.settings.current_file_name = FileName(NewTextName);
}

Complaint UseChapterFile(pc::Dos& dos, const std::string& name,
                         const std::function<void(const formats::ChapterFile&)>& use) {
  const std::optional<formats::Bytes> bytes = pc::ReadFile(dos, name, formats::MaxChapterFileSize);
  if (!bytes) return FileErrorRecord;
  const std::optional<formats::ChapterFile> file = formats::ReadChapterFile(*bytes);
  if (!file) return BadChapterRecord;
  use(*file);
  return std::nullopt;
}

bool IsChapterFile(pc::Dos& dos, const std::string& name, formats::MagicTest test) {
  const std::optional<formats::Bytes> head = pc::ReadFile(dos, name, formats::ChapterMagic.size());
  return head && formats::HasChapterMagic(*head, test);
}

}  // namespace editor
