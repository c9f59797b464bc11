/*
 * Chooses an image format by the last three characters of a name and hands loading, reading or
 * writing to that format's object. Writing first works out whether alpha has to be kept and which
 * palette applies, then passes both on with the bitmap. Images fetched by resource name are kept
 * in a cache that owns them.
 */
#include "ImageFileType.h"

#include "Bitmap.h"
#include "Check.h"
#include "IndexedPalette.h"

#include <array>
#include <map>
#include <utility>

namespace {

bool MatchesSuffix(const std::wstring& name, const CImageFileType& type)
{
    const std::wstring& lower = type.GetSuffixLower();
    const std::wstring& upper = type.GetSuffixUpper();
    // The name must have at least three characters, or the subtraction would wrap around;
    // ImageFileTypeFromName tests this first.
    const size_t start = name.size() - 3;
    for (size_t k = 0; k < 3; ++k) {
        // Case is compared per character, so mixed case matches too.
        const wchar_t c = name[start + k];
        if (c != lower[k] && c != upper[k])
            return false;
    }
    return true;
}

}

const CImageFileType* GetImageFileType(int index)
{
    static const CBmpFileType bmp;
    static const CGifFileType gif;
    static const CJpegFileType jpeg;
    static const CPngFileType png;
    static const CTiffFileType tiff;
    // The position in this array is the index callers pass. The objects are static, so the
    // pointers stay valid after the call.
    static const std::array<const CImageFileType*, kImageFileTypeCount> types { &bmp, &gif, &jpeg, &png, &tiff };
    if (!ZCHECK(index >= 0 && index < kImageFileTypeCount))
        return nullptr;
    return types[static_cast<size_t>(index)];
}

const CImageFileType* ImageFileTypeFromName(const std::wstring& name)
{
    if (name.size() < 3)
        return nullptr;
    for (int i = 0; i < kImageFileTypeCount; ++i) {
        const CImageFileType* type = GetImageFileType(i);
        if (MatchesSuffix(name, *type))
            return type;
    }
    return nullptr;
}

std::unique_ptr<CBitmap> LoadResourceImage(const std::wstring& name)
{
    const CImageFileType* type = ImageFileTypeFromName(name);
    if (!ZCHECK(type))
        return nullptr;
    return type->LoadResource(name);
}

const CBitmap* GetNamedImage(const std::wstring& name)
{
    static std::map<std::wstring, std::unique_ptr<CBitmap>> cache;
    auto found = cache.find(name);
    // A load that gives null is stored as well, so that name is not tried again. Entries are not
    // removed here, so callers may keep the pointer but must not delete it.
    if (found == cache.end())
        found = cache.emplace(name, LoadResourceImage(name)).first;
    return found->second.get();
}

std::unique_ptr<CBitmap> ReadImageFile(const std::wstring& path)
{
    const CImageFileType* type = ImageFileTypeFromName(path);
    if (!ZCHECK(type))
        return nullptr;
    return type->Read(path);
}

namespace {

// The type's write of the bitmap, kept or given up.
template <typename Bitmap>
bool WriteAsNamed(Bitmap&& bitmap, const std::wstring& path, CIndexedPalette* palette)
{
    const CImageFileType* type = ImageFileTypeFromName(path);
    if (!ZCHECK(type))
        return false;

    // Alpha only where the format keeps it and some pixel needs it.
    bool opaque = true;
    if (type->SupportsAlpha())
        bitmap.IsOpaqueOrWhite(&opaque);
    const bool hasAlpha = type->SupportsAlpha() && !opaque;

    // The bitmap's own colours when it has few, else the caller's palette where one is required.
    std::unique_ptr<CIndexedPalette> exact;
    if (type->GetPaletteMode() != CImageFileType::kNoPalette)
        exact = CIndexedPalette::FromBitmap(&bitmap);
    // A palette made from the bitmap wins over the caller's. Where a palette is merely optional
    // and none could be made, this stays null.
    CIndexedPalette* used = exact.get();
    if (!used && type->GetPaletteMode() == CImageFileType::kPaletteRequired) {
        if (!ZCHECK(palette))
            return false;
        used = palette;
    }

    // The bitmap may be moved from here, so the opacity test and the palette search have to come
    // before. The palette is lent: exact owns its own until the write returns.
    return type->Write(std::forward<Bitmap>(bitmap), path, hasAlpha, used);
}

}

bool WriteImageFile(const CBitmap& bitmap, const std::wstring& path, CIndexedPalette* palette)
{
    return WriteAsNamed(bitmap, path, palette);
}

bool WriteImageFile(CBitmap&& bitmap, const std::wstring& path, CIndexedPalette* palette)
{
    // A named parameter is an lvalue, so without the move Write would not receive a bitmap it may
    // consume.
    return WriteAsNamed(std::move(bitmap), path, palette);
}
