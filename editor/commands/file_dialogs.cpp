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

// Moves the file out of the way, in place of an older backup.
bool MakeBackup(pc::Dos& dos, EditorSettings& settings) {
  const std::string name = settings.entered_file_name.text();
  const std::string backup = settings.entered_file_name.base() + ".bak";
  settings.backup_file_name.Store(backup);
  dos.ClearAttributes(backup);
  dos.Delete(backup);
  // On the host, another spelling of the name may have been hiding behind the file.
  return dos.Rename(name, backup) && !dos.Open(name);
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

Written RunWriteDialog(Editor& editor, const FileDialog& dialog,
                       const std::optional<formats::Bytes>& contents) {
  pc::Dos& dos = editor.machine.dos;
  EditorSettings& settings = editor.settings;
  for (Written so_far = Written::Cancelled;;) {
    const FileNameWindow window(editor.console, dialog, settings.current_file_name.base());
    if (!window.ReadFileName(settings.entered_file_name)) return so_far;
    const std::string name = settings.entered_file_name.text();

    bool can_write = contents.has_value();
    if (can_write && dos.Open(name)) {
      const Key answer = Ask(editor.console, OverwritePromptRecord, {Key{'y'}, Key{'n'}, Key::Esc});
      if (Cancels(answer)) return so_far;
      if (answer == Key{'n'}) continue;
      can_write = MakeBackup(dos, settings);
    }
    if (can_write && pc::WriteFile(dos, name, *contents)) {
      FinishFileCommand(editor);
      return Written::Yes;
    }
    so_far = Written::Failed;
    if (!AskToRetry(editor.console, SaveErrorRecord)) return so_far;
  }
}

void FinishFileCommand(Editor& editor) {
  editor.chapter.text_changed = false;
  editor.settings.current_file_name.Store(editor.settings.entered_file_name.text());
}

}  // namespace editor
