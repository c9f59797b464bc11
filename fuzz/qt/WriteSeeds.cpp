// Writes the fuzz programs' seed inputs with the framework's and the application's own
// writers, so that every run starts from well-formed files, blocks, steps, replies and
// courses of the current formats.
//
//   WriteSeeds <folder>      makes <folder>/<fuzz program>/<seed> for each program

#include "ArchiveWriter.h"
#include "Base64.h"
#include "Bitmap.h"
#include "CompressedBlock.h"
#include "CourseSamples.h"
#include "FmtTextEditor.h"
#include "FuzzSupport.h"
#include "ImageFileType.h"
#include "Preferences.h"
#include "QtFuzzSupport.h"
#include "QtString.h"
#include "RecentFiles.h"
#include "StringTable.h"
#include "Utf8.h"
#include "app/AnnotationSeeds.h"
#include "app/DogPathSeeds.h"
#include "app/FigureSeeds.h"
#include "app/TunnelSeeds.h"
#include "course/Course.h"
#include "course/CourseBody.h"
#include "course/CourseText.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"

#include <QFile>
#include <QSettings>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

fs::path g_folder;

void Put(const char* program, const char* name, const std::string& bytes)
{
    const fs::path folder = g_folder / program;
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

// The scripts' short string: a length byte, then the bytes.
std::string Short(const std::string& bytes)
{
    FuzzRequire(bytes.size() <= 255, "a short string fits its length byte");
    return static_cast<char>(bytes.size()) + bytes;
}

std::string Uint16(uint16_t value)
{
    return { static_cast<char>(value & 0xFF), static_cast<char>(value >> 8) };
}

const std::wstring kText = L"4.34.0-R_4.35.0-B caf\xE9 \x20AC 12 \x201C" L"Agility\x201D";

void WriteTextSeeds()
{
    const std::string utf8 = CUtf8::Encode(kText);
    Put("Utf8Fuzz", "text", utf8);
    Put("PercentEncodeFuzz", "text", utf8);
    Put("PercentEncodeFuzz", "address", "https://example.invalid/help?page=a%2Fb c");
    Put("Base64Fuzz", "line", CBase64::Encode(utf8.data(), utf8.size(), 0));
    const std::string longer(200, '\xA5');
    Put("Base64Fuzz", "lines", CBase64::Encode(longer.data(), longer.size(), 76));
    Put("FormatStringFuzz", "address", Uint16(UiText::MessageCouldOpenedError - CStringTable::kFirstId) + '\x2'
                                           + Short("https://example.invalid/a%2Fb%20c%1") + Short("-1"));
    Put("FormatStringFuzz", "ring", Uint16(UiText::SummaryRing - CStringTable::kFirstId) + '\x2' + Short("40 m") + Short("%1"));
}

void WriteBlockSeeds()
{
    const std::string state = CUtf8::Encode(kText) + std::string(100, 'x');
    std::string block;
    FuzzRequire(CompressBlock(state, block, true, ""), "a course block compresses");
    Put("CompressedBlockFuzz", "course", '\0' + block);
    FuzzRequire(CompressBlock(state, block, false, kFuzzDictionary), "an undo block compresses");
    Put("CompressedBlockFuzz", "undo-step", '\1' + block);
}

// Each value behind its kind byte, in ArchiveReaderFuzz's order of kinds.
void WriteArchiveSeeds()
{
    CArchiveWriter writer;
    bool flag = true;
    wchar_t character = 0x20AC;
    std::wstring wide = L"Jump \x1C\x1D caf\xE9";
    std::string bytes = "\x1C\x1D\x1E\x1F plain";
    int32_t integers[] = { -5, -30000, -8000000, 0x1F1E1D1C };
    float numbers[] = { -1234, 4000000 };
    writer.PutByte(1);
    writer.Serialize(flag);
    writer.PutByte(2);
    writer.Serialize(character);
    writer.PutByte(3);
    writer.Serialize(wide);
    writer.PutByte(4);
    writer.Serialize(bytes);
    writer.PutByte(5);
    writer.SerializeInt8(integers[0]);
    writer.PutByte(6);
    writer.SerializeInt16(integers[1]);
    writer.PutByte(7);
    writer.SerializeInt24(integers[2]);
    writer.PutByte(8);
    writer.SerializeInt32(integers[3]);
    writer.PutByte(9);
    writer.SerializeFloat16(numbers[0]);
    writer.PutByte(10);
    writer.SerializeFloat24(numbers[1]);
    writer.EndRecord();
    Put("ArchiveReaderFuzz", "values", writer.GetData());

    // A chain of points that swings across the 16-bit range, so that the differences wrap, in
    // continuous records.
    writer.Clear();
    writer.PutByte(12);
    writer.SetContinuousPoints(true);
    for (int i = 0; i < 60; ++i) {
        CPoint point { static_cast<float>((i % 3 - 1) * 30000 + 1), static_cast<float>(i % 2 * 7 - 100) };
        writer.PutByte(11);
        writer.SerializePoint(point);
        if (i % 20 == 19)
            writer.EndRecord();
    }
    Put("ArchiveReaderFuzz", "points", writer.GetData());
}

void WriteUndoSeeds()
{
    // A first state; a limit of 5 steps; two pushes, the second of a state beyond zlib's
    // window; undo twice, redo, undo.
    std::string piece;
    for (int i = 0; i < 200; ++i)
        piece += static_cast<char>('a' + i * 7 % 26);
    const std::string first = Short("course ring 40 x 30") + '\0';
    const std::string second = std::string(1, '\0') + '\1' + Short("course ring 40 x 30 jump") + '\0';
    const std::string third = std::string(1, '\0') + '\2' + Short(piece) + '\xFF';
    Put("UndoHistoryFuzz", "steps", first + '\3' + '\5' + second + third + '\1' + '\1' + '\2' + '\1');
}

// A picture of few colours and one of many, in every format the framework writes.
void WriteImageSeeds()
{
    CBitmap bitmap({ 6, 4 });
    for (size_t i = 0; i < bitmap.GetPixels().size(); ++i)
        bitmap.GetPixels()[i] = MakeColor(static_cast<uint32_t>(40 * (i % 6)), static_cast<uint32_t>(60 * (i / 6)), 200,
                                          i == 0 ? 0 : 255);
    const QString folder = GetFuzzHome();
    for (const char* suffix : { "bmp", "gif", "jpg", "png", "tif" }) {
        const QString path = folder + "/seed." + suffix;
        FuzzRequire(WriteImageFile(bitmap, FromQString(path)), "a seed image is written");
        QFile file(path);
        FuzzRequire(file.open(QIODevice::ReadOnly), "a seed image is read back");
        const QByteArray contents = file.readAll();
        Put("ImageFileFuzz", suffix, contents.toStdString());
    }
}

void WriteReplySeeds()
{
    const std::string body = CUtf8::Encode(kText);
    const size_t cut = body.find('\xC3') + 1;
    Put("HttpReplyFuzz", "parts",
        Uint16(200) + '\0' + Short(body.substr(0, cut)) + '\0' + Short(body.substr(cut)) + '\0');
    Put("HttpReplyFuzz", "not-found", Uint16(404) + '\0' + Short("missing") + '\0');
    Put("HttpReplyFuzz", "large", Uint16(200) + '\0' + Short(std::string(255, 'a')) + '\x0C');
}

void WritePasteboardSeeds()
{
    const std::string text = CUtf8::Encode(kText);
    for (char form = 0; form < 6; ++form)
        Put("PasteboardFuzz", ("form-" + std::to_string(form)).c_str(), form + text);
}

void WritePreferencesSeeds()
{
    SetPrefString(L"WebHelpURL", std::wstring(L"https://example.invalid/help"));
    SetPrefString(L"WebReachabilityHost", std::wstring(L"example.invalid"));
    SetPrefString(L"a/b", std::string("\x01\xFF bytes"));
    SetPrefInt(L"100%", -42);
    CRecentFiles recent(4);
    recent.Add(L"/home/judge/courses/caf\xE9.agl");
    recent.Add(L"/home/judge/courses/final round.agl");
    recent.Save();
    const QString path = QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Trevalle"),
                                   QStringLiteral("Trevalle"))
                             .fileName();
    QFile file(path);
    FuzzRequire(file.open(QIODevice::ReadOnly), "the preferences file was written");
    Put("PreferencesFuzz", "written", file.readAll().toStdString());
}

// A course holding every built kind, coordinate points while coordinates are hidden and a
// comparison shape, in both versions: bare bodies behind CourseTextFuzz's "B" or "b", whole
// texts, and the clipboard form of a selection, which the target also pastes.
void WriteCourseSeeds()
{
    CCourse course(L"Seed", L"");
    FillSampleCourse(course);
    for (bool previous : { false, true }) {
        const std::string version = previous ? "3" : "4";
        Put("CourseTextFuzz", ("body-v" + version).c_str(),
            (previous ? "b" : "B") + WriteCourseBody(course, { .previousVersion = previous }));
        Put("CourseTextFuzz", ("text-v" + version).c_str(), CourseText(course, { .previousVersion = previous }));
    }
    bool select = false;
    for (CShape* shape : course.GetShapes())
        shape->SetSelected(select = !select);
    Put("CourseTextFuzz", "selection-v4", CourseText(course, { .selectedOnly = true }));
}

// A body of one shape of the kind, its record's bytes replaced by damaged ones: sizes no
// dialog gives (a height above the plank, a plank too short for its slope, nothing at all)
// and codes outside their range.
void WriteDamagedRecordSeed(const char* name, uint32_t typeId, const std::string& damaged)
{
    for (bool previous : { false, true }) {
        CCourse course(L"Seed", L"");
        course.RestoreRingSize(12000, 9600);
        CShape& shape = PlaceShape(course, *FindShapeType(typeId), { 4321, 5678 }, 0);
        CArchiveWriter record;
        record.SetVersion(previous ? 3 : 4, previous ? 84 : 34);
        shape.SerializeExtra(record);
        std::string body = WriteCourseBody(course, { .previousVersion = previous });
        const size_t at = body.find(record.GetData());
        FuzzRequire(!record.GetData().empty() && at != std::string::npos
                        && body.find(record.GetData(), at + 1) == std::string::npos,
                    "a shape's record lies once in its body");
        // The version-3 weave poles' record has no channel: the damaged one is cut to its size.
        body.replace(at, record.GetData().size(), damaged.substr(0, record.GetData().size()));
        Put("CourseTextFuzz", (std::string(name) + (previous ? "-v3" : "-v4")).c_str(), (previous ? "b" : "B") + body);
    }
}

void WriteDamagedRecordSeeds()
{
    // Plank length 600, height 900; then both 0.
    const std::string tooHigh("\x58\x02\x84\x03", 4);
    const std::string nothing(4, '\0');
    WriteDamagedRecordSeed("dog-walk-too-high", 100, tooHigh);
    WriteDamagedRecordSeed("dog-walk-zero", 100, nothing);
    WriteDamagedRecordSeed("a-frame-too-high", 10, tooHigh);
    WriteDamagedRecordSeed("a-frame-zero", 10, nothing);
    // A plank of 300, shorter than twice the pivot's height, in mode 7.
    WriteDamagedRecordSeed("seesaw-short", 250, std::string("\x2C\x01\x07", 3));
    // Layout 9, then a table of 320 at 900 on planks of 600.
    WriteDamagedRecordSeed("crossover-too-high", 70, std::string("\x09\x40\x01\x58\x02\x84\x03", 7));
    // No poles, a spacing of -300, a wire flag of 2, a channel of -1.
    WriteDamagedRecordSeed("weave-no-poles", 370, std::string("\x00\xD4\xFE\x02\xFF\xFF", 6));
    WriteDamagedRecordSeed("weave-negative-count", 370, std::string("\x80\x64\x00\x01\x00\x00", 6));
}

}

// Each behind its way byte and the two selection bytes of FmtTextFuzz.
void WriteFmtTextSeeds()
{
    CFmtTextEditor editor(240, 360);
    editor.InsertPlainText(L"Start\tline\x10\n\U0001F415 centred");
    editor.SetSelection(0, 5, false);
    editor.SetBold(true);
    editor.SetFontSize(320);
    editor.SetTabStops({ 480, 960 });
    editor.SetSelection(14, 15, false);
    editor.SetAlignment(TextAlignment::kRight);
    editor.SetWrapWidth(2400);
    const std::string form = editor.Serialize(0, editor.GetCharCount());
    Put("FmtTextFuzz", "form-whole", std::string("\0\0\xFF", 3) + form);
    Put("FmtTextFuzz", "form-middle", std::string("\0\3\3", 3) + editor.Serialize(2, 16));
    Put("FmtTextFuzz", "plain", "\1\2\6" + CUtf8::Encode(kText) + "\r\nnext\rlast\n");
    Put("FmtTextFuzz", "pasted-form", "\2\1\1" + form);
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: WriteSeeds <folder>\n");
        return 2;
    }
    g_folder = argv[1];
    StartPlatformForFuzzing(argc, argv);
    WriteTextSeeds();
    WriteBlockSeeds();
    WriteArchiveSeeds();
    WriteUndoSeeds();
    WriteImageSeeds();
    WriteReplySeeds();
    WritePasteboardSeeds();
    WritePreferencesSeeds();
    WriteFmtTextSeeds();
    WriteCourseSeeds();
    WriteTunnelSeeds(g_folder);
    WriteAnnotationSeeds(g_folder);
    WriteDogPathSeeds(g_folder);
    WriteFigureSeeds(g_folder);
    WriteDamagedRecordSeeds();
    return 0;
}
