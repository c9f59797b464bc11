/*
 * Checks that a CTextField and its QLineEdit hold the same text in both directions: typed keys
 * reach the control and fire its change event, while SetText reaches the widget and fires nothing.
 */
#include "TextField.h"

#include "ControlTestWindow.h"

#include <QLineEdit>

namespace {

// Keeps the text the field had at each change event.
class CTextLog {
public:
    // The event is bound to this object, so the log has to stay in place while the field can fire.
    explicit CTextLog(CTextField& field) { field.m_changeEvent = MakeMemberEvent<CTextField*>(this, &CTextLog::OnChanged); }
    std::vector<std::wstring> m_texts;

private:
    void OnChanged(CTextField* field) { m_texts.push_back(field->GetText()); }
};

using QtTextFieldTest = ControlTest;

TEST_F(QtTextFieldTest, TypingBeyondTheMaximumIsCutAtOnce)
{
    CTextField field(4, 8, 3);
    CTextLog log(field);
    Place(field);
    ASSERT_TRUE(ShowActive());
    auto* edit = WidgetOf<QLineEdit, CNativeTextField>(field);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("abcd"));
    // The maximum is 3. The fourth key fires an event too, but by then the text has been cut, so
    // the handler never sees "abcd".
    EXPECT_EQ(log.m_texts, (std::vector<std::wstring> { L"a", L"ab", L"abc", L"abc" }));
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
    EXPECT_EQ(field.GetText(), L"abc");
}

TEST_F(QtTextFieldTest, SetTextMirrorsAndFiresNothing)
{
    CTextField field(4, 8, 0);
    CTextLog log(field);
    field.SetText(L"before");
    Place(field);
    auto* edit = WidgetOf<QLineEdit, CNativeTextField>(field);
    EXPECT_EQ(edit->text(), QStringLiteral("before"));
    // The widget exists by now, whereas the first text was set before Place and had to be carried
    // over at creation.
    field.SetText(L"after \u00E9");
    EXPECT_EQ(edit->text(), QString::fromStdWString(L"after \u00E9"));
    field.SetEnabled(false);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(log.m_texts.empty());
}

}
