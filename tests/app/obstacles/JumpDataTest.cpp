/*
 * Checks how the ascending flag and the tire's width and diameter survive two trips: to archive
 * bytes and back, and to the jump dialog's panels and back. Records are literal bytes given to a
 * reader or compared with a writer's buffer, with the format version set before anything is
 * serialized. The dialog tests load jumps into a panel and then read each one back, so a field on
 * which they disagreed must leave each jump its own value. Misuse is tested by counting failed
 * checks in an object declared before the call.
 */
#include "obstacles/AscendingJumpData.h"
#include "course/Course.h"
#include "obstacles/JumpData.h"
#include "obstacles/TireJumpData.h"

#include "dialogs/JumpDlg.h"

#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "ExpectedCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = CJumpData::Kind;

// Grows the string a byte at a time, so zero bytes inside a record are kept, which a plain literal
// turned into a string would lose.
std::string Bytes(std::initializer_list<int> bytes)
{
    std::string data;
    for (int byte : bytes)
        data.push_back(static_cast<char>(byte));
    return data;
}

// The version has to be in place before the reader is used, because it decides the record's
// length: an ascending record takes four bytes in major 3 and one in major 4.
CArchiveReader ReaderOf(std::string data, uint32_t major)
{
    CArchiveReader reader(std::move(data));
    reader.SetVersion(major, 0);
    return reader;
}

TEST(JumpData, EachKindIsMadeWithItsDefaults)
{
    const auto ascending = CreateJumpData(Kind::Ascending);
    ASSERT_TRUE(ascending);
    EXPECT_EQ(ascending->GetKind(), Kind::Ascending);
    EXPECT_TRUE(static_cast<const CAscendingJumpData&>(*ascending).IsAscending());

    const auto tire = CreateJumpData(Kind::Tire);
    ASSERT_TRUE(tire);
    EXPECT_EQ(tire->GetKind(), Kind::Tire);
    EXPECT_EQ(static_cast<const CTireJumpData&>(*tire).GetWidth(), 500);
    EXPECT_EQ(static_cast<const CTireJumpData&>(*tire).GetTireDiameter(), 240);

    const auto none = CreateJumpData(Kind::None);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->GetKind(), Kind::None);

    for (const auto* data : { ascending.get(), tire.get(), none.get() })
        EXPECT_EQ(data->GetName(), L"");
}

TEST(JumpData, AnUnknownKindIsAFailedCheckAndGivesNoData)
{
    CExpectedCheck expected("JumpData");
    const auto data = CreateJumpData(static_cast<Kind>(7));
    EXPECT_EQ(expected.GetCount(), 1);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetKind(), Kind::None);
}

TEST(JumpData, TireRecordIsWidthThenDiameterInSixteenBits)
{
    CTireJumpData tire;
    CArchiveWriter writer;
    writer.SetVersion(4, 34);
    tire.Serialize(writer);
    // 500 = 0x01F4 and 240 = 0x00F0, low byte first.
    EXPECT_EQ(writer.GetData(), Bytes({ 0xF4, 0x01, 0xF0, 0x00 }));

    CArchiveReader reader = ReaderOf(Bytes({ 0x2C, 0x01, 0xC8, 0x00 }), 4);
    tire.Serialize(reader);
    EXPECT_EQ(tire.GetWidth(), 300);
    EXPECT_EQ(tire.GetTireDiameter(), 200);
}

TEST(JumpData, TireRecordWithoutSizesGivesTheDefaults)
{
    // Read as signed 16-bit numbers, the negative sizes are -5 and -100. Each size falls back on
    // its own: the record cut short after 0x012C keeps its width of 300 and takes just the
    // diameter from the defaults.
    struct {
        const char* what;
        std::string bytes;
        float width;
    } const records[] = {
        { "zero sizes", Bytes({ 0x00, 0x00, 0x00, 0x00 }), 500 },
        { "negative sizes", Bytes({ 0xFB, 0xFF, 0x9C, 0xFF }), 500 },
        { "cut short after the width", Bytes({ 0x2C, 0x01 }), 300 },
        { "empty", "", 500 },
    };
    for (const auto& record : records) {
        CTireJumpData tire;
        CArchiveReader reader = ReaderOf(record.bytes, 4);
        tire.Serialize(reader);
        EXPECT_EQ(tire.GetWidth(), record.width) << record.what;
        EXPECT_EQ(tire.GetTireDiameter(), 240) << record.what;
    }
}

TEST(JumpData, AscendingRecordIsTheFlagAlone)
{
    CAscendingJumpData ascending;
    CArchiveWriter writer;
    writer.SetVersion(4, 34);
    ascending.Serialize(writer);
    EXPECT_EQ(writer.GetData(), Bytes({ 0x01 }));

    CArchiveReader reader = ReaderOf(Bytes({ 0x00, 0x07 }), 4);
    ascending.Serialize(reader);
    EXPECT_FALSE(ascending.IsAscending());
    // 0x07 is still waiting, so the major 4 record took one byte and whatever follows it in an
    // archive stays aligned.
    EXPECT_EQ(reader.GetByte(), 0x07);
}

TEST(JumpData, PreviousFormatAscendingRecordWritesBackThePairLastRead)
{
    // Flag, then the 16-bit value 300 and the 8-bit value -3.
    const std::string record = Bytes({ 0x00, 0x2C, 0x01, 0xFD });
    CAscendingJumpData read;
    CArchiveReader reader = ReaderOf(record, 3);
    read.Serialize(reader);
    EXPECT_FALSE(read.IsAscending());
    EXPECT_TRUE(reader.AtEnd());

    // Another jump written in that format carries the same pair after its own flag.
    CAscendingJumpData other;
    CArchiveWriter writer;
    writer.SetVersion(3, 84);
    // This object never read a record, so the pair comes from state kept outside both objects, and
    // the read above must come first. The leading 0x01 is its own flag.
    other.Serialize(writer);
    EXPECT_EQ(writer.GetData(), Bytes({ 0x01, 0x2C, 0x01, 0xFD }));
}

class JumpDataDialog : public testing::Test {
protected:
    // Declared ahead of the dialog, which takes its address: members are built in this order and
    // destroyed in reverse.
    CCourse m_course;
    CJumpDlg m_dialog { &m_course };
};

TEST_F(JumpDataDialog, TireTakesAFieldSetInTheDialog)
{
    CTireJumpData tire;
    m_dialog.GetTirePanel().SetWidth(300);
    m_dialog.GetTirePanel().SetTireDiameter(260);
    tire.FromDialog(m_dialog, nullptr);
    EXPECT_EQ(tire.GetWidth(), 300);
    EXPECT_EQ(tire.GetTireDiameter(), 260);
}

TEST_F(JumpDataDialog, TireKeepsItsValueWhereTheShapesDiffered)
{
    // Two tires of widths 500 and 300 shown together leave the width field empty.
    CTireJumpData wide;
    CTireJumpData narrow;
    CArchiveReader reader = ReaderOf(Bytes({ 0x2C, 0x01, 0xF0, 0x00 }), 4);
    narrow.Serialize(reader);
    for (const CTireJumpData* tire : { &wide, &narrow }) {
        // Each shape is counted before its values go in. The second width, 300 against 500, then
        // empties the field, while 240 twice leaves the diameter filled.
        m_dialog.GetTirePanel().CountShape();
        tire->ToDialog(m_dialog);
    }
    EXPECT_FALSE(m_dialog.GetTirePanel().HasWidth());
    EXPECT_EQ(m_dialog.GetTirePanel().GetTireDiameter(), 240);

    wide.FromDialog(m_dialog, nullptr);
    narrow.FromDialog(m_dialog, nullptr);
    EXPECT_EQ(wide.GetWidth(), 500);
    EXPECT_EQ(narrow.GetWidth(), 300);
}

TEST_F(JumpDataDialog, ReadingAnEmptyTireFieldIsAFailedCheck)
{
    CExpectedCheck expected("TirePanel");
    // No tire has been loaded, so both fields are empty; each read gives 0 and one failed check.
    EXPECT_EQ(m_dialog.GetTirePanel().GetWidth(), 0);
    EXPECT_EQ(m_dialog.GetTirePanel().GetTireDiameter(), 0);
    EXPECT_EQ(expected.GetCount(), 2);
}

TEST_F(JumpDataDialog, AscendingGoesToTheBoxAndComesBack)
{
    CAscendingJumpData ascending;
    ascending.ToDialog(m_dialog);
    EXPECT_FALSE(m_dialog.GetAscendingPanel().IsMixed());
    EXPECT_TRUE(m_dialog.GetAscendingPanel().GetAscending());

    CArchiveReader reader = ReaderOf(Bytes({ 0x00 }), 4);
    CAscendingJumpData level;
    level.Serialize(reader);
    CJumpDlg other(&m_course);
    level.ToDialog(other);
    ascending.FromDialog(other, nullptr);
    EXPECT_FALSE(ascending.IsAscending());
}

TEST_F(JumpDataDialog, AscendingKeepsItsFlagWhenTheBoxIsMixed)
{
    CAscendingJumpData ascending;
    CAscendingJumpData level;
    CArchiveReader reader = ReaderOf(Bytes({ 0x00 }), 4);
    level.Serialize(reader);
    for (const CAscendingJumpData* data : { &ascending, &level }) {
        m_dialog.GetAscendingPanel().CountShape();
        data->ToDialog(m_dialog);
    }
    ASSERT_TRUE(m_dialog.GetAscendingPanel().IsMixed());

    // Neither jump takes its flag from a mixed box; applying one value to both would make the two
    // alike.
    ascending.FromDialog(m_dialog, nullptr);
    level.FromDialog(m_dialog, nullptr);
    EXPECT_TRUE(ascending.IsAscending());
    EXPECT_FALSE(level.IsAscending());
}

TEST_F(JumpDataDialog, ReadingAMixedBoxIsAFailedCheck)
{
    for (const bool ascending : { true, false }) {
        m_dialog.GetAscendingPanel().CountShape();
        m_dialog.GetAscendingPanel().SetAscending(ascending);
    }
    // Declared after the box is filled, so the count of one belongs to the read and not to the
    // filling.
    CExpectedCheck expected("AscendingPanel");
    EXPECT_FALSE(m_dialog.GetAscendingPanel().GetAscending());
    EXPECT_EQ(expected.GetCount(), 1);
}

}
