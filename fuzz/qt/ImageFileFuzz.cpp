// Image files from outside, read through the platform's codecs into bitmaps.

#include "Bitmap.h"
#include "FuzzSupport.h"
#include "ImageFileType.h"
#include "QtFuzzSupport.h"
#include "QtString.h"

#include <QFile>
#include <QImageReader>

namespace {

// Pictures this small also go out to a lossless file and come back.
constexpr size_t kRoundTripPixels = 4096;

QString g_input;
QString g_output;

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartPlatformForFuzzing(*argc, *argv);
    g_input = GetFuzzHome() + "/input";
    g_output = GetFuzzHome() + "/output.png";
    // Decoding stays quick; larger pictures are the ordinary tests' fixtures.
    QImageReader::setAllocationLimit(32);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QFile file(g_input);
    FuzzRequire(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input file can be written");
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    // The content decides the codec, whatever the type that reads it.
    const std::unique_ptr<CBitmap> bitmap = GetImageFileType(0)->Read(FromQString(g_input));
    if (!bitmap)
        return 0;
    FuzzRequire(bitmap->GetWidth() <= CBitmap::kMaxSide && bitmap->GetHeight() <= CBitmap::kMaxSide,
                "a bitmap's sides are exact");
    FuzzRequire(bitmap->GetPixels().size() == bitmap->GetWidth() * bitmap->GetHeight(), "every pixel has its place");

    if (bitmap->GetPixels().empty() || bitmap->GetPixels().size() > kRoundTripPixels)
        return 0;
    FuzzRequire(WriteImageFile(*bitmap, FromQString(g_output)), "a bitmap read can be written");
    const std::unique_ptr<CBitmap> back = ReadImageFile(FromQString(g_output));
    FuzzRequire(back && back->GetSize().width == bitmap->GetSize().width
                    && back->GetSize().height == bitmap->GetSize().height && back->GetPixels() == bitmap->GetPixels(),
                "a bitmap comes back whole from a lossless file");
    return 0;
}
