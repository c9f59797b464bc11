#include "FmtTextClipboard.h"

#include "FmtTextEditor.h"
#include "Pasteboard.h"

void CopyFormattedText(const CFmtTextEditor& editor)
{
    const int32_t start = editor.GetSelectionStart();
    const int32_t end = editor.GetSelectionEnd();
    KeepFormattedCopy(editor.GetPlainText(start, end), editor.Serialize(start, end));
}

void PasteFormattedText(CFmtTextEditor& editor)
{
    if (IsFormattedCopyCurrent()) {
        editor.InsertFormatted(GetFormattedCopy());
        return;
    }
    // Another run of the program left its formatted form; bytes from outside go in only when
    // they read whole.
    std::string formatted;
    if (GetPasteboardFormatted(formatted) && CFmtTextEditor::IsSerializedForm(formatted)) {
        editor.InsertFormatted(formatted);
        return;
    }
    if (PasteboardHasString())
        editor.InsertPlainText(GetPasteboardString());
}
