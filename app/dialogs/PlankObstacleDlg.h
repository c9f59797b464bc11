#pragma once
// What the dog walk's and the A-frame's dialogs share: a plank length and a height, in
// tenths of an inch, chosen from the organisation's standard sizes, one radio button each,
// or typed as a custom size, whose fields are enabled only while the custom button is chosen.
// A value whose shapes differ is 0 (mixed); the chosen size is remembered per organisation.

#include "RadioButton.h"
#include "StaticText.h"
#include "dialogs/LengthEdit.h"
#include "dialogs/ShapePropertiesDlg.h"

#include <memory>
#include <vector>

class CSpecList;

class CPlankObstacleDlg : public CShapePropertiesDlg {
public:
    // What tells the two kinds apart: string ids, the fields' ranges in whole inches and
    // their steps, the sizes offered and the size used when nothing else is.
    struct CKindSpec {
        CStringTable::Id nameId;
        CStringTable::Id presetLabel;
        CStringTable::Id customLabel;
        CStringTable::Id plankLengthLabel;
        CStringTable::Id heightLabel;
        int32_t plankMinInches, plankMaxInches, plankUsStep, plankMetricStep;
        int32_t heightMinInches, heightMaxInches;
        float defaultPlankLength;
        float defaultHeight;
    };
    // A standard size of the organisation.
    struct CSize {
        float plankLength { 0 };
        float height { 0 };
    };

    // The first shape's value stands and is shown, a later different one gives 0.
    void SetPlankLength(float plankLength);
    void SetHeight(float height);

    // The values as they stand, 0 when mixed.
    float GetRawPlankLength() const { return m_plankLength; }
    float GetRawHeight() const { return m_height; }
    // The same; asking for a mixed value fails a check and gives it all the same.
    float GetPlankLength() const;
    float GetHeight() const;

    // The standard sizes' buttons in the organisation's order.
    size_t GetPresetCount() const { return m_presets.size(); }
    CRadioButton& GetPresetRadio(size_t index) { return *m_presets[index].radio; }
    CRadioButton& GetCustomRadio() { return m_customRadio; }
    CLengthEdit& GetPlankLengthField() { return m_plankLengthEdit; }
    CLengthEdit& GetHeightField() { return m_heightEdit; }

protected:
    // The remembered size for the organisation, else its first standard size, else the
    // kind's own. The course is not owned and must outlive the dialog.
    CPlankObstacleDlg(CShapeCourse* course, const CKindSpec& spec, const std::vector<CSize>& sizes);

    // The course's organisation's standard sizes of the kind, read through the list's count and
    // getter of them; none without a course.
    using SizeCount = int32_t (CSpecList::*)() const;
    using SizeAt = void (CSpecList::*)(int32_t, float&, float&) const;
    static std::vector<CSize> StandardSizes(const CShapeCourse* course, SizeCount count, SizeAt at);

    // Whether a custom size is one the kind can be built with; the dialog tells the user the
    // kind's message when it is not.
    virtual bool IsBuildable(float plankLength, float height) const = 0;
    virtual CStringTable::Id GetUnbuildableMessage() const = 0;

    // The button of the size shown, or the custom one.
    void OnInitDialog() override;
    // A standard size as it is, a custom one read and checked by the kind; then remembered.
    void OnDefault() override;

private:
    struct CPreset {
        CSize size;
        std::unique_ptr<CRadioButton> radio;
    };

    void OnRadioClicked(CRadioButton* radio);
    void EnableFields(bool enabled);

    float m_plankLength { 0 };
    float m_height { 0 };
    std::vector<CPreset> m_presets;
    CGrid m_presetColumn { GridGrowth::Down };
    CGrid m_customGrid { 5, 3 };
    CRadioButton m_customRadio;
    CStaticText m_plankLengthLabel;
    CLengthEdit m_plankLengthEdit;
    CStaticText m_heightLabel;
    CLengthEdit m_heightEdit;
};
