// The save panel under the display: where it starts, the format chosen in its filter box, and
// the answer the dialog gets.

#include "SaveDlg.h"

#include "ModalTestSupport.h"
#include "PrivateHome.h"

#include "MessageBox.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the dialog's answer left behind, kept outside the dialog because the dialog is already
// destroyed when the tests check it.
struct CSaveRecord {
    std::vector<std::string> calls;
    std::wstring path;
    // No format has the index -1, so a save with the first format, index 0, can be told from no
    // save at all.
    int32_t index { -1 };
};

class CRecordingSaveDlg final : public CSaveDlg {
public:
    // The order of the AddFormat calls sets the indices the tests expect: 0 for agl, 1 for png.
    CRecordingSaveDlg(const std::wstring& proposed, CSaveRecord& record) : CSaveDlg(proposed), m_record(record)
    {
        AddFormat(L"agl", L"Course");
        AddFormat(L"png", L"PNG picture");
    }
    // Logged like the answers, so that comparing the calls also proves that the dialog is deleted,
    // once and after its answer. The tests never delete it themselves.
    ~CRecordingSaveDlg() override { m_record.calls.push_back("deleted"); }

protected:
    void OnSave(const std::wstring& path, int32_t index) override
    {
        m_record.calls.push_back("save");
        m_record.path = path;
        m_record.index = index;
    }
    void OnCancel() override { m_record.calls.push_back("cancel"); }

private:
    // The record must outlive the dialog, whose destructor still writes to it.
    CSaveRecord& m_record;
};

// Reads the name from the line edit that Qt's own, non-native file dialog holds under this object
// name. Without such a field the result is empty, and the name comparison fails instead of
// crashing.
QString NameField(QFileDialog* dialog)
{
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return field ? field->text() : QString();
}

}

TEST(QtSaveDlg, SecondFormatGivesItsSuffixAndIndex)
{
    const std::string folder = MakeTemporaryFolder("trevalle-save");
    ASSERT_FALSE(folder.empty());
    // Widens byte by byte, which gives the same path only while the folder's name is ASCII.
    const std::wstring wideFolder(folder.begin(), folder.end());
    CSaveRecord record;
    QString startFolder;
    QString name;
    int32_t depth = -1;
    // Set up before RunPanel, since the answer has to come while the panel is open. The locals
    // captured by reference are checked after it.
    WhenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // A failed ASSERT leaves only this lambda; the test body goes on after RunPanel.
        ASSERT_TRUE(dialog);
        depth = g_modalDepth;
        startFolder = dialog->directory().absolutePath();
        name = NameField(dialog);
        dialog->selectNameFilter(dialog->nameFilters().at(1));
        // QDialog's accept is public, and calls the file dialog's own.
        static_cast<QDialog*>(dialog)->accept();
    });
    (new CRecordingSaveDlg(wideFolder + L"/Novice A.agl", record))->RunPanel();
    EXPECT_EQ(startFolder.toStdString(), folder);
    EXPECT_EQ(name.toStdString(), "Novice A");
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(record.calls, (std::vector<std::string> { "save", "deleted" }));
    // The proposed agl suffix is replaced, not extended: "Novice A.agl" shows as "Novice A" and is
    // saved as "Novice A.png".
    EXPECT_EQ(record.path, wideFolder + L"/Novice A.png");
    EXPECT_EQ(record.index, 1);
    QDir(QString::fromStdString(folder)).removeRecursively();
}

// The filter stays at the first format, agl. The typed "txt" is none of the formats' suffixes, so
// it stays as part of the name and "Novice A.txt" becomes "Novice A.txt.agl".
TEST(QtSaveDlg, NameWithAnotherSuffixGetsTheChosenOne)
{
    const std::string folder = MakeTemporaryFolder("trevalle-save");
    ASSERT_FALSE(folder.empty());
    const std::wstring wideFolder(folder.begin(), folder.end());
    CSaveRecord record;
    WhenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_TRUE(dialog);
        dialog->selectFile(QStringLiteral("Novice A.txt"));
        // QDialog's accept is public, and calls the file dialog's own.
        static_cast<QDialog*>(dialog)->accept();
    });
    (new CRecordingSaveDlg(wideFolder + L"/Novice A.agl", record))->RunPanel();
    EXPECT_EQ(record.path, wideFolder + L"/Novice A.txt.agl");
    EXPECT_EQ(record.index, 0);
    QDir(QString::fromStdString(folder)).removeRecursively();
}

TEST(QtSaveDlg, ProposedNameWithoutFolderFillsTheNameAndCancelCallsOnlyOnCancel)
{
    CSaveRecord record;
    QString name;
    WhenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_TRUE(dialog);
        name = NameField(dialog);
        dialog->reject();
    });
    (new CRecordingSaveDlg(L"Untitled.agl", record))->RunPanel();
    EXPECT_EQ(name.toStdString(), "Untitled");
    EXPECT_EQ(record.calls, (std::vector<std::string> { "cancel", "deleted" }));
    // The depth, 1 while a panel is open, is back at 0 after a cancel.
    EXPECT_EQ(g_modalDepth, 0);
}

TEST(QtSaveDlg, ReplacingAFileWithTheEnforcedSuffixIsAskedFirst)
{
    const std::string folder = MakeTemporaryFolder("trevalle-save");
    ASSERT_FALSE(folder.empty());
    const std::wstring wideFolder(folder.begin(), folder.end());
    // The file in the way has the final name, not the typed one. No "Novice A.txt" exists, so a
    // check of the typed name alone would ask nothing.
    QFile existing(QString::fromStdString(folder) + "/Novice A.txt.agl");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    CSaveRecord record;
    bool asked = false;
    WhenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_TRUE(dialog);
        dialog->selectFile(QStringLiteral("Novice A.txt"));
        // The question about replacing runs inside the accept: answer it from there.
        WhenModalShows([&](QWidget* question) {
            auto* box = qobject_cast<QMessageBox*>(question);
            // Stays false if no question comes or if the modal is not a message box, and the test
            // then fails.
            asked = box != nullptr;
            if (box)
                box->button(QMessageBox::Yes)->click();
        });
        static_cast<QDialog*>(dialog)->accept();
    });
    (new CRecordingSaveDlg(wideFolder + L"/Novice A.agl", record))->RunPanel();
    EXPECT_TRUE(asked);
    EXPECT_EQ(record.path, wideFolder + L"/Novice A.txt.agl");
    QDir(QString::fromStdString(folder)).removeRecursively();
}

// A format name that shows its pattern already is the filter as it stands, so two formats of
// one suffix stay apart by their names.
TEST(QtSaveDlg, NamesThatShowTheirPatternAreNotGivenItTwice)
{
    class CNamedSaveDlg final : public CSaveDlg {
    public:
        // Only the middle name lacks a pattern, so only it gets one added: "PNG picture" becomes
        // "PNG picture (*.png)".
        CNamedSaveDlg() : CSaveDlg(L"Untitled")
        {
            AddFormat(L"agl", L"Course (*.agl)");
            AddFormat(L"png", L"PNG picture");
            AddFormat(L"agl", L"Old course (*.agl)");
        }

    protected:
        void OnSave(const std::wstring&, int32_t) override {}
    };
    QStringList filters;
    WhenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_TRUE(dialog);
        // Copied while the panel is open, for the comparison after RunPanel.
        filters = dialog->nameFilters();
        dialog->reject();
    });
    (new CNamedSaveDlg)->RunPanel();
    EXPECT_EQ(filters, (QStringList { QStringLiteral("Course (*.agl)"), QStringLiteral("PNG picture (*.png)"),
                                      QStringLiteral("Old course (*.agl)") }));
}
