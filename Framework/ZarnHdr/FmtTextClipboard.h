#pragma once
// Formatted text on the clipboard. A copy puts the selection's plain text on the pasteboard
// and, beside it, its serialised form, both under the pasteboard's own MIME type and as the
// process's formatted copy; a paste takes the formatted copy while the pasteboard is unchanged
// since, else the pasteboard's serialised form when another run of the program left one that
// reads whole, else its plain string. Whether a paste can insert anything is CanPasteText
// (Pasteboard.h).

class CFmtTextEditor;

// Copies the selection; an empty selection leaves an empty string.
void CopyFormattedText(const CFmtTextEditor& editor);
// Replaces the editor's selection by the clipboard's text, as one undo step. Nothing happens
// when the pasteboard holds no text.
void PasteFormattedText(CFmtTextEditor& editor);
