#pragma once

#include <functional>
#include <optional>
#include <string>

#include "editor/editor.h"
#include "editor/screen/dialogs.h"

namespace editor {

constexpr FileDialog LoadDialogRecord = {
    "\nLoad text in Kelvano\nformat (.OV)\n\nEnter filename: (ESC to exit)",
    formats::ChapterExtension, FieldColour};

constexpr WindowRecord FileErrorRecord = {{12, 16}, 4, 48, R"(
File not found or access refused!
Press Space to continue or ESC for the menu.)"};

constexpr WindowRecord PictureFileErrorRecord = {{12, 16}, 4, 48, R"(
File not found or access refused!
Press Space to enter a new name or ESC.)"};

// The window that tells why a file was of no use; none if all went well.
using Complaint = std::optional<WindowRecord>;

// Asks for a name and hands it to `use`, again and again while that complains and the user wants to
// retry. Returns whether a file was used.
bool RunReadDialog(Editor& editor, const FileDialog& dialog,
                   const std::function<Complaint(const std::string& name)>& use);

// Asks for a name and writes the file, after asking before it overwrites one and making a backup of
// that. Without contents every attempt fails before a file is touched. Returns whether it wrote.
bool RunWriteDialog(Editor& editor, const FileDialog& dialog,
                    const std::optional<formats::Bytes>& contents);

// The chapter now counts as saved, under the name entered last.
void FinishFileCommand(Editor& editor);

}  // namespace editor
