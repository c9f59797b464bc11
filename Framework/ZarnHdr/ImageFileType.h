#pragma once
// The five image file formats, how a file name selects one, the cache of named images from
// the application bundle, and reading and writing image files.

#include <memory>
#include <string>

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

    virtual ~CImageFileType() = default;

    // Three letters.
    virtual const std::wstring& GetSuffixLower() const = 0;
    virtual const std::wstring& GetSuffixUpper() const = 0;
    virtual const std::wstring& GetShortDesc() const = 0;
    // Selects the platform's codec.
    virtual const std::string& GetMimeType() const = 0;
    virtual PaletteMode GetPaletteMode() const = 0;
    virtual bool IsJpeg() const = 0;
    virtual bool SupportsAlpha() const = 0;

    // From the application bundle's resources; none, with a failed check, when it cannot be read.
    std::unique_ptr<CBitmap> LoadResource(const std::wstring& name) const;
    // None when the file cannot be read.
    std::unique_ptr<CBitmap> Read(const std::wstring& path) const;
    // Through a temporary file put in place at the end, so that a failed write leaves any
    // file of that name as it was; false when nothing was written. The palette, when given,
    // is the one an indexed format is written with.
    bool Write(const CBitmap& bitmap, const std::wstring& path, bool hasAlpha, CIndexedPalette* palette) const;
};

class CBmpFileType final : public CImageFileType {
public:
    const std::wstring& GetSuffixLower() const override;
    const std::wstring& GetSuffixUpper() const override;
    const std::wstring& GetShortDesc() const override;
    const std::string& GetMimeType() const override;
    PaletteMode GetPaletteMode() const override { return kPaletteWhenFew; }
    bool IsJpeg() const override { return false; }
    bool SupportsAlpha() const override { return false; }
};

class CGifFileType final : public CImageFileType {
public:
    const std::wstring& GetSuffixLower() const override;
    const std::wstring& GetSuffixUpper() const override;
    const std::wstring& GetShortDesc() const override;
    const std::string& GetMimeType() const override;
    PaletteMode GetPaletteMode() const override { return kPaletteRequired; }
    bool IsJpeg() const override { return false; }
    bool SupportsAlpha() const override { return false; }
};

class CJpegFileType final : public CImageFileType {
public:
    const std::wstring& GetSuffixLower() const override;
    const std::wstring& GetSuffixUpper() const override;
    const std::wstring& GetShortDesc() const override;
    const std::string& GetMimeType() const override;
    PaletteMode GetPaletteMode() const override { return kNoPalette; }
    bool IsJpeg() const override { return true; }
    bool SupportsAlpha() const override { return false; }
};

class CPngFileType final : public CImageFileType {
public:
    const std::wstring& GetSuffixLower() const override;
    const std::wstring& GetSuffixUpper() const override;
    const std::wstring& GetShortDesc() const override;
    const std::string& GetMimeType() const override;
    PaletteMode GetPaletteMode() const override { return kPaletteWhenFew; }
    bool IsJpeg() const override { return false; }
    bool SupportsAlpha() const override { return true; }
};

class CTiffFileType final : public CImageFileType {
public:
    const std::wstring& GetSuffixLower() const override;
    const std::wstring& GetSuffixUpper() const override;
    const std::wstring& GetShortDesc() const override;
    const std::string& GetMimeType() const override;
    PaletteMode GetPaletteMode() const override { return kNoPalette; }
    bool IsJpeg() const override { return false; }
    bool SupportsAlpha() const override { return true; }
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
