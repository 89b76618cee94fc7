/*
 * Shows the help pages in a window over the editor's screen and turns them until the user leaves.
 * The page number is kept in the editor's selections, so help opens again on the page shown last.
 * Every key that does not leave leads to a full redraw from the page table, and the screen beneath
 * is saved first so that it can come back at the end.
 */
#include "editor/commands/help.h"

#include "editor/screen/text_view.h"
#include "editor/screen/window.h"
#include "pc/code_page.h"

namespace editor {
namespace {

using namespace pc::literals;

// The first letters of the labels are the keys that ShowHelpPages answers to, in lower case: e, n
// and p.
constexpr std::string_view KeyLine = "<Exit>  <Next page>  <Previous Page>";
// This is the last of the window's 20 text lines, which start on row 2, so a page must leave that
// line free.
constexpr Position KeyLineAt = {21, 20};

// The page count follows the size of this table, but the "1/6" in the headings is plain text and
// has to be changed by hand when a page is added.
constexpr std::array HelpPageTable = {
    R"(HELP SCREEN 1/6        EDITOR FUNCTIONS

<ESC> =  Main-Menu

<F1>  =  Help-Pages
<F2>  =  Change colour
<F3>  =  Find
<F4>  =  Preview (VESA req.)
<F5>  =  Insert Char
<F6>  =  Insert graphic (.ovp)
<F7>  =  Move graphic
<F8>  =  Set word colour
<F9>  =  Inc word colour
<F10> =  Dec word colour
<CTRL+CRSR RIGHT> =  Jump to next word
<CTRL+CRSR LEFT>  =  Jump to prev. word
<CTRL+POS1>       =  Jump to Home Pos.
<CTRL+END>        =  Jump to textend)"_cp,

    R"(HELP SCREEN 2/6        EDITOR FUNCTIONS


<ALT+C>  =  Center line
<ALT+D>  =  Delete line
<ALT+I>  =  Insert line
<ALT+L>  =  Center line left
<ALT+M>  =  Merge texts to crsr-pos
<ALT+O>  =  Options menu
<ALT+R>  =  Center line right

<PG-DO>  =  Jump to next page
<PG-UP>  =  Jump to previous page
<CRSR-K> =  Move cursor
<POS-1>  =  Jump to X-Pos 0
<END>    =  Jump to end of line
<TAB>    =  Tabulator
<DEL>    =  Delete)"_cp,

    R"(HELP SCREEN 3/6        EDITOR FUNCTIONS


Change Colours <F2>:
────────────────────
You can choose between 16 colours and
3 effects, which will cause flashing
in the mag.


Insert Char <F5>:
─────────────────
You can insert special chars by choosing
with the crsr-keys. RET chooses, ESC
quits. Chars between 32 and 122 can be
written in the normal way. CTRL+RET has
the same function as RET in the normal
editor-mode.)"_cp,

    R"(HELP SCREEN 4/6        EDITOR FUNCTIONS


Import Text <Menu>
──────────────────
You can import at the moment only .TXT
files. Other formats may be added in
future versions.


Export Text <Menu>
──────────────────
Only one standard format (.TXT) is
supported and I think there's no need
for further formats.)"_cp,

    R"(HELP SCREEN 5/6               GREETINGS
                              (no order)

Greetings go to the readers of Kelvano:

∙ those who read every last page
∙ those who only look at the pictures
∙ those who stay for the tunes
∙ those who fill in the voting form
∙ those who pass the disk on
∙ those who read the help pages

and to whoever is reading it for the
first time today.)"_cp,

    R"(HELP SCREEN 6/6               GREETINGS
                              (no order)

And to everyone who makes Kelvano:

∙ the writers of its chapters
∙ the painters of its pictures
∙ the composers of its tunes
∙ the finders of its misprints



───────────────────────────────────────
If you find a fault in this editor,
please report it to the makers of
Kelvano, with the keys that led to it.)"_cp,
};
constexpr int HelpPageCount = HelpPageTable.size();

}  // namespace

Next ShowHelpPages(Editor& editor) {
  Console& console = editor.console;
  const Attribute colour = editor.settings.help_colour;
  // Used as an index into the table, so it must stay from 0 to 5. Wrapping sees to that: n on the
  // last page asks for 6 and gets 0.
  int& page = editor.selections.help_page;

  const SavedScreen beneath(console);
  for (;;) {
    DrawWindowRecord(console, {{1, 18}, 20, 43, HelpPageTable[page], colour});
    // Written after the window, which is drawn anew for each key and would cover it.
    console.screen().Write(KeyLineAt, KeyLine, colour);
    const Key key = console.ReadKey();
    if (Cancels(key) || key == Key{'e'}) break;
    if (key == Key{'n'}) page = Wrapped(page + 1, HelpPageCount);
    if (key == Key{'p'}) page = Wrapped(page - 1, HelpPageCount);
  }
  // The cursor is set from its place in the chapter, because the command asks for no more than the
  // next key.
  console.SetCursor(ScreenPositionOf(editor.cursor));
  return Next::ReadKey;
}

}  // namespace editor
