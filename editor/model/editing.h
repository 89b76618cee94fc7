#pragma once

#include "editor/model/chapter.h"
#include "editor/model/cursor.h"

// The commands that change the text at the cursor. New blanks get the colour `fill`.
namespace editor {

// What the edit loop does after a command.
enum class Next {
  ReadKey,       // the status line stays as it is
  SettleCursor,  // first step the cursor off a picture and bring the status line up to date
  Quit,
};

bool CursorLineHasPictureMark(const Chapter& chapter, const CursorPosition& cursor);

// Pushes the text at the cursor one cell on, as far as the next double blank or picture. There is
// no inserting on the chapter's last line.
void MakeRoomForChar(Chapter& chapter, const CursorPosition& cursor);

// These leave a line that a picture touches as it is.
Next DeleteCharLeft(Chapter& chapter, CursorPosition& cursor, ColourCode fill);
Next DeleteChar(Chapter& chapter, const CursorPosition& cursor, ColourCode fill);
Next CenterLine(Chapter& chapter, const CursorPosition& cursor, ColourCode fill);
Next AlignLineLeft(Chapter& chapter, const CursorPosition& cursor, ColourCode fill);
Next AlignLineRight(Chapter& chapter, const CursorPosition& cursor, ColourCode fill);

// These move the whole text below the cursor. Pictures stay, and what runs into one is lost.
Next InsertLine(Chapter& chapter, const CursorPosition& cursor, ColourCode fill);
Next DeleteLine(Chapter& chapter, const CursorPosition& cursor, ColourCode fill);

// A word is a run of non-blank cells within the line. Stepping goes round all colours and effects.
Next SetWordColour(Chapter& chapter, const CursorPosition& cursor, ColourCode colour);
Next IncWordColour(Chapter& chapter, const CursorPosition& cursor);
Next DecWordColour(Chapter& chapter, const CursorPosition& cursor);

}  // namespace editor
