#pragma once
// The five image file formats, how a file name selects one, the cache of named images from
// the application bundle, and reading and writing image files.

#include <memory>
#include <string>
#include <utility>

class CBitmap;
class CIndexedPalette;

class CImageFileType {
public:
    enum PaletteMode : int {
        kNoPalette = 0,
        // An exact palette when the bitmap has few colours.
        kPaletteWhenFew = 1,
        kPaletteRequired = 2,
    };

    // What tells one format from another.
    struct CFormat {
        std::wstring suffixLower;
        std::wstring suffixUpper;
        std::wstring shortDesc;
        std::string mimeType;
        PaletteMode paletteMode { kNoPalette };
        bool jpeg { false };
        bool alpha { false };
    };

    virtual ~CImageFileType() = default;

    // Three letters.
    const std::wstring& GetSuffixLower() const { return m_format.suffixLower; }
    const std::wstring& GetSuffixUpper() const { return m_format.suffixUpper; }
    const std::wstring& GetShortDesc() const { return m_format.shortDesc; }
    // Selects the platform's codec.
    const std::string& GetMimeType() const { return m_format.mimeType; }
    PaletteMode GetPaletteMode() const { return m_format.paletteMode; }
    bool IsJpeg() const { return m_format.jpeg; }
    bool SupportsAlpha() const { return m_format.alpha; }

    // From the application bundle's resources; none, with a failed check, when it cannot be read.
    std::unique_ptr<CBitmap> LoadResource(const std::wstring& name) const;
    // None when the file cannot be read, or when a side of its image is above
    // CBitmap::kMaxSide.
    std::unique_ptr<CBitmap> Read(const std::wstring& path) const;
    // Through a temporary file put in place at the end, so that a failed write leaves any
    // file of that name as it was; false when nothing was written. The palette, when given,
    // is the one an indexed format is written with.
    bool Write(const CBitmap& bitmap, const std::wstring& path, bool hasAlpha, CIndexedPalette* palette) const;
    // The same with the encoder working in the bitmap's own pixels, which are then not to be used.
    bool Write(CBitmap&& bitmap, const std::wstring& path, bool hasAlpha, CIndexedPalette* palette) const;

protected:
    explicit CImageFileType(CFormat format) : m_format(std::move(format)) {}

private:
    CFormat m_format;
};

class CBmpFileType final : public CImageFileType {
public:
    CBmpFileType() : CImageFileType({ L"bmp", L"BMP", L"BMP", "image/bmp", kPaletteWhenFew, false, false }) {}
};

class CGifFileType final : public CImageFileType {
public:
    CGifFileType() : CImageFileType({ L"gif", L"GIF", L"GIF", "image/gif", kPaletteRequired, false, false }) {}
};

class CJpegFileType final : public CImageFileType {
public:
    CJpegFileType() : CImageFileType({ L"jpg", L"JPG", L"JPEG", "image/jpeg", kNoPalette, true, false }) {}
};

class CPngFileType final : public CImageFileType {
public:
    CPngFileType() : CImageFileType({ L"png", L"PNG", L"PNG", "image/png", kPaletteWhenFew, false, true }) {}
};

class CTiffFileType final : public CImageFileType {
public:
    CTiffFileType() : CImageFileType({ L"tif", L"TIF", L"TIFF", "image/tiff", kNoPalette, false, true }) {}
};

inline constexpr int kImageFileTypeCount = 5;

// BMP, GIF, JPEG, PNG and TIFF by index; none, with a failed check, for any other index.
const CImageFileType* GetImageFileType(int index);
// The first type each of whose suffix's letters equals the name's last three characters in
// either case; none when no type matches or the name is shorter.
const CImageFileType* ImageFileTypeFromName(const std::wstring& name);

// The bundle image of that name; a name that names no type fails a check and gives none.
std::unique_ptr<CBitmap> LoadResourceImage(const std::wstring& name);
// The bundle image of that name, loaded on the first request and kept for the process (also
// when there is none).
const CBitmap* GetNamedImage(const std::wstring& name);
// A path that names no type fails a check and gives none.
std::unique_ptr<CBitmap> ReadImageFile(const std::wstring& path);
// In the type the path names, with alpha only when the type keeps it and the bitmap has
// some, and with the palette the type asks for: the bitmap's own colours when there are at
// most 255, else (for a type that requires one) the caller's. False when nothing was written;
// a path that names no type, or a required palette that neither gives, fails a check.
bool WriteImageFile(const CBitmap& bitmap, const std::wstring& path, CIndexedPalette* palette = nullptr);
// The same for a bitmap the caller is done with: the encoder works in its pixels instead of a
// copy of a picture that may be large, and they are then not to be used.
bool WriteImageFile(CBitmap&& bitmap, const std::wstring& path, CIndexedPalette* palette = nullptr);
