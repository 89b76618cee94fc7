/*
 * Runs the dialogs that ask for a file name and then read or write that file. Both go round with a
 * new window until the file was used or the user gives up, and both keep the name in the settings
 * as the entered one. A write marks the chapter as saved itself; after a read that is left to the
 * caller.
 */
#include "editor/commands/file_dialogs.h"

namespace editor {
namespace {

constexpr WindowRecord OverwritePromptRecord = {
    {5, 22}, 3, 37, "\n  File exists, overwrite <y/n>?"};

constexpr WindowRecord SaveErrorRecord = {{6, 17}, 11, 45, R"(
Saving aborted. Function 3ch, 3eh or 40h
of INT 21h failed.

This can be caused of to many handels
(improbable) or the access was refused
(to many entries in directory e.g.).

Press Space to enter a new name or ESC to
go back to the menu.)"};

// The old file takes the place of an older backup, and comes back if the new one cannot be written.
bool Overwrite(pc::Dos& dos, EditorSettings& settings, formats::ByteView contents) {
  const std::string name = settings.entered_file_name.text();
  // Refused before the old backup is deleted, so nothing on the disk has changed yet.
  if (dos.HasSecondSpelling(name)) return false;

  const std::string backup = settings.entered_file_name.base() + ".bak";
  settings.backup_file_name.Store(backup);
  // A read-only backup could not be deleted. The results are not checked, as there may be no
  // backup; one that is still there makes the rename below fail.
  dos.ClearAttributes(backup);
  dos.Delete(backup);
  if (!dos.Rename(name, backup)) return false;
  if (pc::WriteFile(dos, name, contents)) return true;
  dos.Rename(backup, name);
  return false;
}

}  // namespace

bool RunReadDialog(Editor& editor, const FileDialog& dialog,
                   const std::function<Complaint(const std::string& name)>& use) {
  for (;;) {
    const FileNameWindow window(editor.console, dialog);
    if (!window.ReadFileName(editor.settings.entered_file_name)) return false;
    const Complaint complaint = use(editor.settings.entered_file_name.text());
    if (!complaint) return true;
    if (!AskToRetry(editor.console, *complaint)) return false;
  }
}

bool RunWriteDialog(Editor& editor, const FileDialog& dialog,
                    const std::optional<formats::Bytes>& contents) {
  pc::Dos& dos = editor.machine.dos;
  EditorSettings& settings = editor.settings;
  for (;;) {
    const FileNameWindow window(editor.console, dialog, settings.current_file_name.base());
    if (!window.ReadFileName(settings.entered_file_name)) return false;
    const std::string name = settings.entered_file_name.text();

    // Also stays false without contents, so that case ends in the save error too.
    bool written = false;
    if (contents && dos.Exists(name)) {
      const Key answer = Ask(editor.console, OverwritePromptRecord, {Key{'y'}, Key{'n'}, Key::Esc});
      // Esc leaves the dialog, while n goes round to ask for another name.
      if (Cancels(answer)) return false;
      if (answer == Key{'n'}) continue;
      written = Overwrite(dos, settings, *contents);
    } else if (contents) {
      written = pc::WriteFile(dos, name, *contents);
    }
    if (written) {
      FinishFileCommand(editor);
      return true;
    }
    if (!AskToRetry(editor.console, SaveErrorRecord)) return false;
  }
}

void FinishFileCommand(Editor& editor) {
  editor.chapter.text_changed = false;
  // The entered name must already be that of the file just read or written.
  editor.settings.current_file_name.Store(editor.settings.entered_file_name.text());
}

}  // namespace editor
