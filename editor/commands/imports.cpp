/*
 * Carries text between the chapter in memory and files on disk: a plain text dump out, plain text
 * in, or a text or chapter file merged into what is there. Each reading command gives a file
 * dialog a callback, which takes the entered name and returns a complaint to show, or nothing once
 * the chapter has been changed. The plain text callbacks read the file before they touch the
 * chapter, so a failed read leaves it as it was.
 */
#include "editor/commands/imports.h"

#include "editor/commands/chapter_files.h"
#include "editor/commands/file_dialogs.h"
#include "editor/model/merge.h"
#include "formats/plain_text.h"

namespace editor {
namespace {

constexpr std::string_view TextExtension = ".txt";
constexpr std::size_t MaxTextFileSize = ChapterCells - 1;

constexpr WindowRecord ImportMenuRecord = {{7, 11}, 8, 58, R"(
Import Textfiles... ESC to exit.


<1> .TXT files - standard textfile

<2> n/a)"};

constexpr WindowRecord MergeMenuRecord = {{7, 11}, 8, 58, R"(
Insert textfiles [to current line,xpos 0]; ESC to quit
Current colour will be used for .TXT!

<1> .TXT files - standard textfile

<2> .OV  files - Kelvano format)"};

constexpr FileDialog ImportDialogRecord = {
    "\nImport .TXT files...\n\n\nEnter filename: (ESC to exit)", TextExtension};
constexpr FileDialog ExportDialogRecord = {
    "\nExport .TXT files...\n\n\nEnter filename: (ESC to exit)", TextExtension, FieldColour};
constexpr FileDialog TextInsertDialogRecord = {
    "\nInsert .TXT files...\n\n\nEnter filename: (ESC to exit)", TextExtension};

Key AskForKind(Console& console, const WindowRecord& menu) {
  // Callers compare the answer with the digits only, so Esc and a request to close both end the
  // command without a choice.
  return Ask(console, menu, {Key{'1'}, Key{'2'}, Key::Esc});
}

void MergeTextFile(Editor& editor) {
  const auto merge = [&](const std::string& name) -> Complaint {
    const auto file = pc::ReadFile(editor.machine.dos, name, MaxTextFileSize);
    if (!file) return PictureFileErrorRecord;
    // The cursor's column plays no part: the text goes in at the line. Plain text carries no
    // colours, so it takes the current one.
    MergeText(editor.chapter, editor.cursor.line(),
              formats::ConvertPlainText(*file, formats::Tabs::Expand), editor.current_colour);
    return std::nullopt;
  };
  // RunMergeMenu ends with Next::ReadKey, for which FinishCommand redraws the text but not the
  // status line. After a dialog that was given up it is therefore drawn here.
  if (!RunReadDialog(editor, TextInsertDialogRecord, merge)) DrawStatusLine(editor);
}

void MergeChapterFile(Editor& editor) {
  // The chapter goes in from the page after the cursor's, and the last page has none after it.
  if (editor.cursor.page() == LastPage) return;
  RunReadDialog(editor, LoadDialogRecord, [&](const std::string& name) {
    return UseChapterFile(editor.machine.dos, name, [&](const formats::ChapterFile& file) {
      MergeChapter(editor.chapter, editor.cursor.page() + 1, file);
    });
  });
}

}  // namespace

void ExportTextFile(Editor& editor) {
  RunWriteDialog(editor, ExportDialogRecord, formats::BuildPlainTextDump(editor.chapter.text));
}

void ImportTextFile(Editor& editor) {
  if (AskForKind(editor.console, ImportMenuRecord) != Key{'1'}) return;
  const auto replace_planes = [&](const std::string& name) -> Complaint {
    const auto file = pc::ReadFile(editor.machine.dos, name, MaxTextFileSize);
    if (!file) return FileErrorRecord;
    // Tabs are kept here, while MergeTextFile expands them.
    editor.chapter.text = formats::ConvertPlainText(*file, formats::Tabs::Keep);
    // A text file brings no colours, so every cell gets the one set for new files.
    editor.chapter.colours.fill(editor.settings.new_file_colour);
    return std::nullopt;
  };
  if (RunReadDialog(editor, ImportDialogRecord, replace_planes)) FinishFileCommand(editor);
}

Next RunMergeMenu(Editor& editor) {
  const Key kind = AskForKind(editor.console, MergeMenuRecord);
  if (kind == Key{'1'}) MergeTextFile(editor);
  if (kind == Key{'2'}) MergeChapterFile(editor);
  return Next::ReadKey;
}

}  // namespace editor
