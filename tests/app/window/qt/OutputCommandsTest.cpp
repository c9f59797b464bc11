// The output commands of a course window driven as a user would: File > Save As through Qt's
// save dialog, with a format chosen in its filter box, and the save prompt of an untitled
// course, each checked in the file saved and in the window.

#include "ModalTestSupport.h"
#include "PrivateHome.h"
#include "ShellTestSupport.h"

#include "Bitmap.h"
#include "ImageFileType.h"
#include "Menu.h"
#include "QtMenu.h"
#include "course/Course.h"
#include "course/CourseText.h"
#include "measure/AppTexts.h"
#include "window/CommandTable.h"
#include "window/ShapePalette.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace {

constexpr CommandId kFileMenu = UiText::FileMenuFile;
constexpr CommandId kSaveAs = UiText::FileMenuSave2;
constexpr CommandId kClose = UiText::FileMenuClose;
constexpr CommandId kEditMenu = UiText::EditMenuEdit;
constexpr CommandId kCopyPicture = UiText::EditMenuCopyPicture;

QAction* FileAction(CCourseWindow& window, CommandId id)
{
    auto* menu = dynamic_cast<CMenu*>(window.GetMenuBar().FindCommand(kFileMenu));
    QMenu* native = menu ? GetQMenu(*menu) : nullptr;
    auto* item = menu ? dynamic_cast<CMenuItem*>(menu->FindCommand(id)) : nullptr;
    if (!native || !item)
        return nullptr;
    const QString label = QString::fromStdWString(item->GetLabel().GetMarkedText());
    for (QAction* action : native->actions())
        if (action->text() == label)
            return action;
    return nullptr;
}

// Types the name and picks the filter whose text begins with `filter`, then saves.
void AnswerSaveDialog(const QString& path, const QString& filter)
{
    WhenModalShows([path, filter](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_TRUE(dialog);
        for (const QString& name : dialog->nameFilters())
            if (name.startsWith(filter))
                dialog->selectNameFilter(name);
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    });
}

void PressButton(QWidget* window, const std::wstring& label)
{
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text().remove('&').toStdWString() == label) {
            button->click();
            return;
        }
    ADD_FAILURE() << "no button " << QString::fromStdWString(label).toStdString();
}

// The save prompt's Save.
CMessageBox::Button AnswerSave(const std::wstring&, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    return CMessageBox::FirstChoice;
}

class OutputCommandsTest : public ShellTest {
protected:
    OutputCommandsTest() : m_folder(MakeTemporaryFolder("trevalle-output")) {}
    ~OutputCommandsTest() override { QDir(QString::fromStdString(m_folder)).removeRecursively(); }

    QString PathOf(const char* name) const { return QString::fromStdString(m_folder) + "/" + name; }

    std::string m_folder;
};

TEST_F(OutputCommandsTest, SaveAsWithThePngFilterWritesThePictureWithTheSuffix)
{
    CCourseWindow* window = OpenUntitled();
    window->GetCourse()->RestoreRingSize(1180, 780);
    window->GetCourse()->SetMargins({});
    QAction* saveAs = FileAction(*window, kSaveAs);
    ASSERT_TRUE(saveAs);
    ASSERT_TRUE(saveAs->isEnabled());
    AnswerSaveDialog(PathOf("Map"), QStringLiteral("PNG"));
    // Then the picture dialog, accepted with its proposal.
    WhenModalShows([](QWidget* modal) { PressButton(modal, GetString(UiText::AlertOK)); }, 20000);
    saveAs->trigger();

    const std::unique_ptr<CBitmap> picture = ReadImageFile(PathOf("Map.png").toStdWString());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetWidth(), 75u);
    EXPECT_EQ(picture->GetHeight(), 50u);
    // A picture leaves the course as it was.
    EXPECT_TRUE(window->GetCourse()->GetPath().empty());
}

// The filter chosen decides the picture's type, whatever the typed name ends in.
TEST_F(OutputCommandsTest, ALongTiffSuffixStillGivesATiffWithTheFormatsOwnSuffix)
{
    CCourseWindow* window = OpenUntitled();
    AnswerSaveDialog(PathOf("Map.tiff"), QStringLiteral("TIFF"));
    WhenModalShows([](QWidget* modal) { PressButton(modal, GetString(UiText::AlertOK)); }, 20000);
    FileAction(*window, kSaveAs)->trigger();

    const QString written = PathOf("Map.tiff.tif");
    ASSERT_TRUE(QFile::exists(written));
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A little-endian TIFF begins "II*\0"; an EPS would begin "%!".
    EXPECT_EQ(file.read(4), QByteArray("II*\0", 4));
}

// Edit > Copy Picture: the proposed picture of the whole map on the clipboard.
class OutputClipboardTest : public OutputCommandsTest {};

TEST_F(OutputClipboardTest, CopyPicturePutsTheMapOnTheClipboard)
{
    CCourseWindow* window = OpenUntitled();
    window->GetCourse()->RestoreRingSize(1180, 780);
    window->GetCourse()->SetMargins({});
    // The ring's outline without the grid line that would cross the middle.
    CCourseSettings settings = window->GetCourse()->GetSettings();
    settings.background = 1;
    window->GetCourse()->SetSettings(settings);
    QGuiApplication::clipboard()->clear();
    WhenModalShows([](QWidget* modal) { PressButton(modal, GetString(UiText::AlertOK)); }, 20000);
    auto* edit = dynamic_cast<CMenu*>(window->GetMenuBar().FindCommand(kEditMenu));
    ASSERT_TRUE(edit);
    auto* item = dynamic_cast<CMenuItem*>(edit->FindCommand(kCopyPicture));
    ASSERT_TRUE(item);
    const QString label = QString::fromStdWString(item->GetLabel().GetMarkedText());
    QAction* copyPicture = nullptr;
    for (QAction* action : GetQMenu(*edit)->actions())
        if (action->text() == label)
            copyPicture = action;
    ASSERT_TRUE(copyPicture);
    copyPicture->trigger();
    const QImage image = QGuiApplication::clipboard()->image();
    EXPECT_EQ(image.size(), QSize(75, 50));
    EXPECT_EQ(QColor(image.pixel(37, 25)), QColor(Qt::white));
}

// Print and Copy Picture drop the kind chosen in the palette, as the window's other commands
// do, whether or not their dialog is then cancelled.
struct COutputRow {
    const char* what;
    CommandId id;
};

void PrintTo(const COutputRow& row, std::ostream* out)
{
    *out << row.what;
}

class OutputToolTest : public OutputCommandsTest, public testing::WithParamInterface<COutputRow> {};

TEST_P(OutputToolTest, DropsTheKindChosenInThePalette)
{
    constexpr CStringTable::Id kTire = UiText::KindTireJump;
    CCourseWindow* window = OpenUntitled();
    CShapePalette& palette = window->GetPalette();
    palette.FindButton(kTire)->DoCommand();
    ASSERT_EQ(palette.GetTool(), kTire);
    auto* item = dynamic_cast<CMenuItem*>(window->GetMenuBar().FindCommand(GetParam().id));
    ASSERT_TRUE(item);
    window->GetMenuBar().UpdateEnabled();
    ASSERT_TRUE(item->IsEnabled());
    bool shown = false;
    WhenModalShows([&shown](QWidget* modal) {
        shown = true;
        PressButton(modal, GetString(UiText::AlertCancel));
    });
    item->DoCommand();
    EXPECT_TRUE(shown);
    EXPECT_EQ(palette.GetTool(), CShapePalette::kNoTool);
}

INSTANTIATE_TEST_SUITE_P(Commands, OutputToolTest,
                         testing::Values(COutputRow { "Print", UiText::FileMenuPrint }, COutputRow { "CopyPicture", kCopyPicture }),
                         [](const testing::TestParamInfo<COutputRow>& info) { return std::string(info.param.what); });

TEST_F(OutputCommandsTest, SavingInThePromptOfAnUntitledCourseNamesItAndCloses)
{
    CCourseWindow* window = OpenUntitled();
    window->GetCourse()->AddCoordinatePoint({ 100, 200 });
    window->GetCourse()->CheckpointUndo(L"Edit");
    ASSERT_TRUE(window->GetCourse()->IsModified());
    // The prompt's Save, then the save dialog with the course format.
    CMessageBox::SetPresenter(AnswerSave);
    AnswerSaveDialog(PathOf("Novice"), QString::fromStdWString(GetString(UiText::TrevalleCourseAgl)));
    FileAction(*window, kClose)->trigger();
    FlushDeletions();

    EXPECT_TRUE(CourseWindows().empty());
    CCourse read;
    ASSERT_TRUE(ReadCourseFile(read, PathOf("Novice.agl").toStdWString(), {}));
    ASSERT_EQ(read.GetCoordinatePoints().size(), 1u);
    EXPECT_EQ(read.GetCoordinatePoints().front().x, 100);
    EXPECT_EQ(read.GetCoordinatePoints().front().y, 200);
}

}
