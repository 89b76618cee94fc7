#pragma once

#include "editor/commands/file_dialogs.h"
#include "editor/editor.h"

namespace editor {

// Returns whether the chapter was saved.
bool SaveChapterFile(Editor& editor);

void LoadChapterFile(Editor& editor);

// Loads as if the name had been typed into the load dialog.
void LoadChosenChapter(Editor& editor, const std::string& name);

// At the start: reloads the last chapter if the settings say so, without any window.
void Autoload(Editor& editor);

// Hands a chapter file to `use` only after all of it has been read and found sound.
Complaint UseChapterFile(pc::Dos& dos, const std::string& name,
                         const std::function<void(const formats::ChapterFile&)>& use);

bool IsChapterFile(pc::Dos& dos, const std::string& name, formats::MagicTest test);

}  // namespace editor
