#include "Check.h"
#include "FilePath.h"
#include "ImageFileType.h"
#include "QtBitmap.h"
#include "QtGifWriter.h"

#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace {

// The platform's codecs write every type but GIF.
const std::string kGifMimeType = "image/gif";

// Empty for a path the system cannot take, so that no other file is used in its place.
QString ToSystemPath(const std::wstring& path)
{
    const std::string representation = CFilePath(path).GetFileSystemRepresentation();
    return representation.empty() ? QString() : QFile::decodeName(representation.c_str());
}

bool WriteWithCodec(const QImage& image, const std::string& mimeType, QIODevice& device)
{
    const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType(QByteArray::fromStdString(mimeType));
    if (formats.isEmpty())
        return false;
    QImageWriter writer(&device, formats.front());
    return writer.write(image);
}

// Through the GIF writer, else a codec given the bitmap's indices into the palette where there
// is one, else the image that `image` makes of the bitmap.
template <typename MakeImage>
bool WriteFile(const CBitmap& bitmap, const std::wstring& path, const std::string& mimeType, bool hasAlpha,
               CIndexedPalette* palette, const MakeImage& image)
{
    // Nothing reaches the path until the whole file is written.
    QSaveFile file(ToSystemPath(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool encoded = false;
    if (mimeType == kGifMimeType)
        encoded = palette && WriteGif(bitmap, *palette, file);
    else if (palette)
        encoded = WriteWithCodec(ToIndexedPlatformImage(bitmap, *palette, hasAlpha), mimeType, file);
    else
        encoded = WriteWithCodec(image(), mimeType, file);
    // The codecs do not all check their writes, and the last buffered bytes reach the disk
    // only at the flush: a file cut short must not replace the old one.
    if (!encoded || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}

std::unique_ptr<CBitmap> CImageFileType::LoadResource(const std::wstring& name) const
{
    // Without a data folder (already reported) there is nowhere to look.
    const std::wstring data = CFilePath(CFilePath::DataFolder).GetPath();
    if (data.empty())
        return nullptr;
    std::unique_ptr<CBitmap> bitmap = Read(data + L"/resources/" + name);
    if (!ZCHECK(bitmap))
        return nullptr;
    return bitmap;
}

std::unique_ptr<CBitmap> CImageFileType::Read(const std::wstring& path) const
{
    // The content decides the codec, whatever the name says.
    QImageReader reader(ToSystemPath(path));
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull() || !FitsBitmap(image))
        return nullptr;
    return std::make_unique<CBitmap>(FromPlatformImage(image));
}

bool CImageFileType::Write(const CBitmap& bitmap, const std::wstring& path, bool hasAlpha,
                           CIndexedPalette* palette) const
{
    return WriteFile(bitmap, path, GetMimeType(), hasAlpha, palette, [&] { return ToPlatformImage(bitmap, hasAlpha); });
}

bool CImageFileType::Write(CBitmap&& bitmap, const std::wstring& path, bool hasAlpha, CIndexedPalette* palette) const
{
    return WriteFile(bitmap, path, GetMimeType(), hasAlpha, palette, [&] { return ToPlatformImageInPlace(bitmap, hasAlpha); });
}
