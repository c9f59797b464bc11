// Formatted text from outside: the serialised form as a course file or the undo snapshot holds
// it, and what another program leaves on the clipboard, pasted.
//
// Input: a byte choosing the way in (0 the form inserted, 1 plain UTF-8 text pasted, 2 the
// form pasted under the program's own type, with the plain text "fallback" beside it), two
// bytes placing the selection in the starting text, then the bytes.
//
// Whatever goes in, the text's own form must read whole and come back to the same bytes, and
// undo must give back the starting text exactly.

#include "FmtTextClipboard.h"
#include "FmtTextEditor.h"
#include "FuzzSupport.h"
#include "Pasteboard.h"
#include "QtFuzzSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace {

enum class Way : uint8_t { InsertForm, PastePlain, PasteForm };

const QString kFormattedType = QStringLiteral("application/x-trevalle-formatted-text");

// Two paragraphs of mixed fonts, a tab stop and a centred line.
void WriteStartingText(CFmtTextEditor& editor)
{
    editor.InsertPlainText(L"Jump 1\tbar\nCentred \U0001F415");
    editor.SetSelection(0, 4, false);
    editor.SetBold(true);
    editor.SetTabStops({ 600 });
    editor.SetSelection(11, 12, false);
    editor.SetAlignment(TextAlignment::kCentred);
    editor.SetFontSize(300);
}

void Offer(const std::string& bytes, Way way)
{
    auto* data = new QMimeData;
    const QByteArray offered(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (way == Way::PastePlain) {
        data->setData(QStringLiteral("text/plain;charset=utf-8"), offered);
    } else {
        data->setText(QStringLiteral("fallback"));
        data->setData(kFormattedType, offered);
    }
    QGuiApplication::clipboard()->setMimeData(data);
}

std::string WholeForm(const CFmtTextEditor& editor)
{
    return editor.Serialize(0, editor.GetCharCount());
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartPlatformForFuzzing(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFuzzInput input(data, size);
    const auto way = static_cast<Way>(input.TakeByte() % 3);
    const uint8_t first = input.TakeByte();
    const uint8_t second = input.TakeByte();
    const std::string bytes = input.TakeRest();

    CFmtTextEditor editor(240, 360);
    WriteStartingText(editor);
    const std::string before = WholeForm(editor);
    const int32_t count = editor.GetCharCount();
    const int32_t start = std::min<int32_t>(first, count - 1);
    editor.SetSelection(start, std::clamp<int32_t>(second, start, count), false);
    editor.SetUndoEnabled(true);

    if (way == Way::InsertForm) {
        FuzzRequire(editor.InsertFormatted(bytes) == CFmtTextEditor::IsSerializedForm(bytes),
                    "inserting answers as the form's test");
    } else {
        Offer(bytes, way);
        FuzzRequire(!IsFormattedCopyCurrent(), "what another program offers ends the own copy");
        PasteFormattedText(editor);
    }

    // The text lays out, and its own form reads whole and writes back the same.
    FuzzRequire(editor.GetHeight() > 0, "the text has a height");
    static_cast<void>(editor.PositionAt({ editor.GetMaxRight() / 2, editor.GetHeight() / 2 }));
    const std::string after = WholeForm(editor);
    FuzzRequire(CFmtTextEditor::IsSerializedForm(after), "the text's own form reads whole");
    CFmtTextEditor copy(100, 50);
    copy.SelectAll();
    FuzzRequire(copy.InsertFormatted(after), "the text's own form goes in");
    FuzzRequire(WholeForm(copy) == after, "the form comes back to the same bytes");
    FuzzRequire(copy.GetCharCount() == editor.GetCharCount()
                    && copy.GetPlainText(0, copy.GetCharCount()) == editor.GetPlainText(0, editor.GetCharCount()),
                "the form brings back the text's characters");

    // Undo gives the starting text back.
    if (editor.CanUndo()) {
        editor.Undo(false);
        FuzzRequire(WholeForm(editor) == before, "undo restores the text");
    }
    return 0;
}
