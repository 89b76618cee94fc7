/*
 * Takes the editor through its whole run. StartEditor looks for the VESA mode of the preview, sets
 * the text mode, loads the settings and dresses the screen; EditLoop then runs until it returns,
 * and ShutDownEditor saves the settings and resets the display. A user who leaves at the VESA
 * question skips the loop and the saving, but still gets the closing message.
 */
#include "editor/program.h"

#include <tuple>

#include "editor/commands/chapter_files.h"
#include "editor/edit_loop.h"
#include "editor/screen/appearance.h"
#include "editor/screen/status_line.h"
#include "pc/code_page.h"
#include "pc/video/banked_frame.h"

namespace editor {
namespace {

using namespace pc::literals;

constexpr std::string_view NoVesaMessage =
    "Couldn't detect VESA-driver...\r\n"
    "\r\n"
    "Press:\r\n"
    "\r\n"
    " -1-  if you want to exit\r\n"
    " -2-  if you want to continue (the preview will be disabled)\r\n"
    "\r\n"
    "Your choise:";

constexpr std::string_view VesaConflictMessage =
    "VESA driver conflict (not supported granularity)! The preview will be\r\n"
    "disabled. Press ESC to continue.";

constexpr std::string_view ClosingMessage =
    "\r\n"
    "\r\n"
    "Kelvano Editor V3.2ß\r\n"
    "Made by the makers of Kelvano, for all who write and read it."_cp;

bool AskToGoOnWithoutVesa(pc::Machine& machine) {
  machine.dos.Print(NoVesaMessage);
  for (;;) {
    const Key key = machine.keyboard.Wait();
    // Other keys are ignored. A request to close ends the wait as well and counts as leaving,
    // since it is not '2'.
    if (key == Key::Close || IsOneOf(key, "12")) return key == Key{'2'};
  }
}

// The Esc stays in the buffer, so the editor opens with its main menu.
void ReportVesaConflict(pc::Machine& machine) {
  machine.dos.Print(VesaConflictMessage);
  while (!Cancels(machine.keyboard.Peek())) machine.keyboard.Wait();
}

void LoadIniAndAutoload(Editor& editor) {
  const auto file = pc::ReadFile(editor.machine.dos, SettingsFile, SettingsFileSize);
  // Without a file the editor keeps the settings it already has, and no autoload is tried.
  if (!file) return;
  editor.settings = ReadSettings(*file);
  Autoload(editor);
}

// A failure is no reason to stay.
void SaveIni(Editor& editor) {
  std::ignore = pc::WriteFile(editor.machine.dos, SettingsFile, WriteSettings(editor.settings));
}

// Fails if the user would rather leave.
bool StartEditor(Editor& editor) {
  pc::Video& video = editor.machine.video;
  if (const std::optional<pc::ModeInfo>& mode = video.QueryMode101()) {
    editor.preview_bank_step = pc::BankStep(mode->granularity_kb);
    if (!editor.preview_bank_step) ReportVesaConflict(editor.machine);
  } else if (!AskToGoOnWithoutVesa(editor.machine)) {
    return false;
  }

  // The order counts: the palette and font go onto a text mode that was just set, and both they
  // and the status line's colour come from the settings loaded in between.
  video.SetTextMode();
  LoadIniAndAutoload(editor);
  DressTextMode(video, editor.settings);
  DrawStatusTemplate(video.text(), editor.settings.status_colour);
  return true;
}

void ShutDownEditor(Editor& editor) {
  SaveIni(editor);
  // ApplyPalette switched this off. It must be on again before the mode is set, or the mode set
  // would leave the editor's colours in place.
  editor.machine.video.SetDefaultPaletteLoading(true);
  editor.machine.video.SetTextMode();
}

}  // namespace

void RunEditor(Editor& editor) {
  if (StartEditor(editor)) {
    EditLoop(editor);
    ShutDownEditor(editor);
  }
  editor.machine.dos.Print(ClosingMessage);
}

}  // namespace editor
