// The text edit panel in a scroll view inside a modal dialog, with rich text typed, wrapped
// and selected as the user does it, written to the test output folder for a look.

#include "TextEditPanel.h"

#include "ModalTestSupport.h"
#include "ToolkitTestSupport.h"

#include "Dialog.h"
#include "FmtTextEditor.h"
#include "Grid.h"
#include "ScrollView.h"
#include "StaticText.h"
#include "StringTable.h"

#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

namespace {

// The course's text units, tenths of an inch, shown at 20 units a pixel.
constexpr int32_t kSize = 240;
constexpr float kUnitsPerPixel = 20;

class CTextDialog final : public CDialog {
public:
    CTextDialog() : CDialog(L"Text")
    {
        m_editor.SetWrapWidth(6000);
        m_editor.SetUndoEnabled(true);
        m_view.SetZoom(kUnitsPerPixel);
        m_view.SetPreferredDocumentSize({ 6200, 2600 });
        m_view.SetScrollBarAllowed(Axis::Horizontal, false);
        m_view.SetFills(Axis::Horizontal, true);
        m_view.SetFills(Axis::Vertical, true);
        m_panel.SetScrollView(&m_view);
        m_content.Append(&m_label);
        m_content.Append(&CSpacer::VGap6);
        m_content.Append(&m_view);
        SetContent(&m_content);
    }

    CFmtTextEditor m_editor { kSize, 360 };
    CTextEditPanel m_panel { m_editor };

private:
    CScrollView m_view { m_panel };
    CGrid m_content { GridGrowth::Down };
    CStaticText m_label { L"Text of the course:" };
};

void Type(CTextEditPanel& panel, const std::wstring& text)
{
    for (wchar_t c : text)
        panel.NativeKey({ true, false, std::u32string(1, static_cast<char32_t>(c)), {} }, false);
}

// The pixels of the colour in the image.
int Count(const QImage& image, QColor color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color ? 1 : 0;
    }
    return count;
}

class TextEditScreenshotTest : public ToolkitTest {};

}

TEST_F(TextEditScreenshotTest, TextEditPanelInADialogLooksRight)
{
    auto* dialog = new CTextDialog;
    CFmtTextEditor& editor = dialog->m_editor;
    CTextEditPanel& panel = dialog->m_panel;
    QImage shot;
    std::wstring text;
    WhenModalShows([&](QWidget* window) {
        if (!panel.HasFocus())
            panel.NativeFocusIn();
        // A bold heading, centred and larger; then a paragraph that wraps.
        editor.SetBold(true);
        editor.SetFontSize(360);
        Type(panel, L"Course notes");
        editor.SetAlignment(TextAlignment::kCentred);
        Type(panel, L"\r");
        editor.SetAlignment(TextAlignment::kLeft);
        editor.SetBold(false);
        editor.SetFontSize(kSize);
        Type(panel, L"Start at the left of jump 1, send to the tunnel, then a rear cross into the "
                    L"weave poles. Handlers stay outside the ring until called.\r");
        Type(panel, L"Time:\t45 s");
        // Select the middle of the wrapped paragraph, as a drag would.
        editor.SetSelection(40, 87, false);
        panel.OnTextChanged(true);
        SettlePaints(window);
        shot = window->grab().toImage();
        text = editor.GetPlainText(0, editor.GetCharCount());
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text().remove('&').toStdWString() == GetString(UiText::AlertOK))
                button->click();
        }
    });
    EXPECT_TRUE(dialog->DoModal());

    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(ShotPath(QStringLiteral("dialog-text-edit"), shot)));
    EXPECT_EQ(text.substr(0, 13), L"Course notes\n");
    // The selection shows in the system's highlight, over a good part of two lines.
    EXPECT_GT(Count(shot, QColor(181, 213, 255)), 1000);
}
