// The fields of the two tunnel dialogs as the tunnels feed and read them.

#include "ExpectedCheck.h"
#include "course/Course.h"
#include "dialogs/PipeTunnelDlg.h"
#include "dialogs/TunnelDlg.h"
#include "obstacles/ShapeTypeLookup.h"
#include "obstacles/Tunnel.h"
#include "Preferences.h"
#include "rules/ShapeKinds.h"
#include "rules/SpecList.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

// Feeds values into the two tunnel dialogs shape by shape, as a selection of tunnels would, and
// reads back the merged fields. Equal values survive the merge, while differing ones turn into a
// marker that the raw getters return quietly and the plain length and diameter getters report as a
// failed check. The later tests build dialogs from a course's spec list and from stored
// preferences, both of which must be set before a dialog is constructed.
TEST(TunnelDialogsTest, PipeTunnelFieldsMixWhenTheTunnelsDiffer)
{
    CCourse course;
    CPipeTunnelDlg dialog(&course);
    EXPECT_EQ(dialog.GetStyle(), CPipeTunnelDlg::kSectionStyle);
    EXPECT_EQ(dialog.GetRawSections(), 4);
    for (int shape = 0; shape < 2; ++shape) {
        dialog.AddShape(nullptr, 0, {});
        dialog.SetStyle(shape);
        dialog.SetAngle(15 * shape);
        dialog.SetSections(2);
        dialog.SetLength(1800);
        dialog.SetDiameter(240.0f + static_cast<float>(shape));
    }
    EXPECT_TRUE(dialog.IsStyleMixed());
    EXPECT_EQ(dialog.GetStyle(), 0);
    EXPECT_EQ(dialog.GetAngle(), -1);
    EXPECT_EQ(dialog.GetSections(), 2);
    EXPECT_EQ(dialog.GetLength(), 1800);
    EXPECT_EQ(dialog.GetRawDiameter(), 0);
    CExpectedCheck expected("PipeTunnelDlg");
    EXPECT_EQ(dialog.GetDiameter(), 0);
    EXPECT_EQ(expected.GetCount(), 1);
}

TEST(TunnelDialogsTest, DefaultSectionsFollowTheStyle)
{
    EXPECT_EQ(CPipeTunnelDlg::GetDefaultSections(0), 2);
    EXPECT_EQ(CPipeTunnelDlg::GetDefaultSections(1), 1);
    EXPECT_EQ(CPipeTunnelDlg::GetDefaultSections(2), 4);
    // Created after the three valid styles, so the single count can only come from style 3, which
    // still yields 2 sections.
    CExpectedCheck expected("PipeTunnelDlg");
    EXPECT_EQ(CPipeTunnelDlg::GetDefaultSections(3), 2);
    EXPECT_EQ(expected.GetCount(), 1);
}

TEST(TunnelDialogsTest, CollapsedTunnelFieldsMixWhenTheTunnelsDiffer)
{
    CCourse course;
    CTunnelDlg dialog(&course);
    // A positive length before any shape is added shows that the 0 read below comes from the mix
    // of 960 and 1200.
    EXPECT_GT(dialog.GetRawLength(), 0);
    for (float length : { 960.0f, 1200.0f }) {
        dialog.AddShape(nullptr, 0, {});
        dialog.SetLength(length);
        dialog.SetDiameter(240);
    }
    EXPECT_EQ(dialog.GetRawLength(), 0);
    EXPECT_EQ(dialog.GetDiameter(), 240);
    CExpectedCheck expected("TunnelDlg");
    // The result is dropped on purpose: only the failed check that a mixed length raises matters
    // here.
    dialog.GetLength();
    EXPECT_EQ(expected.GetCount(), 1);
}

TEST(TunnelDialogsTest, AnOrganisationWithoutStandardLengthsOffersOnlyTheCustomOne)
{
    CCourse course;
    int32_t without = -1;
    // Stops at the first list from 0 to 18 without standard lengths; if there is none, the index
    // stays -1 and the assertion below ends the test.
    for (int32_t list = 0; list < 19 && without < 0; ++list) {
        if (GetSpecList(list).GetChuteLengthCount() == 0)
            without = list;
    }
    ASSERT_GE(without, 0);
    course.SetSpecList(without);
    const CTunnelDlg dialog(&course);
    EXPECT_EQ(dialog.GetPresetCount(), 0u);
    EXPECT_EQ(dialog.GetRawLength(), CTunnelDlg::kDefaultLength);

    // With standard lengths, the first is the default, and a remembered one comes first.
    course.SetSpecList(1);
    ASSERT_GT(course.GetSpecList().GetChuteLengthCount(), 0);
    float first = 0;
    course.GetSpecList().GetChuteLength(0, first);
    // This must run before the preference is stored, because from then on a new dialog starts with
    // 1320 instead of the first standard length.
    EXPECT_EQ(CTunnelDlg(&course).GetRawLength(), first);
    SetPrefInt(L"50" + course.GetSpecList().GetShortName() + L"Len", 1320);
    EXPECT_EQ(CTunnelDlg(&course).GetRawLength(), 1320);
}

// A bend tunnel remembered with a length that its field does not take (a settings file of
// another program) is made at the organisation's standard length, and laid out at once.
TEST(TunnelDialogsTest, ARememberedLengthOutsideTheFieldGivesTheStandardOne)
{
    CCourse course;
    course.SetSpecList(6);
    const std::wstring prefix = L"340" + course.GetSpecList().GetShortName();
    SetPrefInt(prefix + L"Style", CPipeTunnelDlg::kBendStyle);
    // The field takes 36 to 360 inches; the FCI's standard is 1417 tenths.
    const std::pair<int32_t, float> rows[] = { { std::numeric_limits<int32_t>::min(), 1417 },
                                               { -1, 1417 },
                                               { 0, 1417 },
                                               { 359, 1417 },
                                               { 360, 360 },
                                               { 3600, 3600 },
                                               { 3601, 1417 },
                                               { std::numeric_limits<int32_t>::max(), 1417 } };
    for (const auto& [stored, length] : rows) {
        SetPrefInt(prefix + L"Len", stored);
        // A new dialog for each row, since the stored length is taken up at construction. Both
        // ends of the range belong to it: 360 and 3600 are kept, 359 and 3601 fall back to 1417.
        CPipeTunnelDlg dialog(&course);
        EXPECT_EQ(dialog.GetStyle(), CPipeTunnelDlg::kBendStyle);
        ASSERT_EQ(dialog.GetRawLength(), length) << stored;
        // The dialog serves as the template, so the tunnel takes its bend style and length from
        // it. The shape is declared after the dialog and is therefore destroyed first.
        const std::unique_ptr<CShape> shape = CreateShapeAt(*FindShapeType(Kind::Tunnel.typeId), &course, CTransform(), &dialog);
        const auto* tunnel = dynamic_cast<const CTunnel*>(shape.get());
        ASSERT_NE(tunnel, nullptr);
        EXPECT_EQ(tunnel->GetBody().GetKind(), TunnelBodyKind::Bend);
        EXPECT_EQ(tunnel->GetBody().GetLength(), length) << stored;
    }
}

}
