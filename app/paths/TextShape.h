#pragma once
// The text shape as the course model sees it: a block of plain text placed on the course,
// one paragraph per line, drawn centred on the shape's origin.

#include "shapes/Shape.h"

#include <string>
#include <vector>

class CTextShape : public CShape {
public:
    static constexpr uint32_t kTypeId = 310;

    ShapeCategory GetCategory() const override { return ShapeCategory::Text; }
    EditLevel GetEditLevel() const override { return EditLevel::MoveAndRotate; }
    bool IsAnnotation() const override { return true; }
    int GetHandleCount() const override { return 0; }
    CPoint GetHandle(int handle) const override;

    // A carriage return, a line feed, or both in that order start a new paragraph.
    void SetText(const std::wstring& text);
    const std::wstring& GetText() const { return m_text; }
    const std::vector<std::wstring>& GetParagraphs() const { return m_paragraphs; }

    void SerializeExtra(CArchive& archive) override;
    void Describe2D(CGraphics* graphics) const override;

private:
    std::wstring m_text;
    std::vector<std::wstring> m_paragraphs;
};
