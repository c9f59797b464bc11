/*
 * Offers a plank length and a height as a list of standard sizes plus a custom one, with the
 * differences between kinds supplied by the derived class. The constructor makes a radio button
 * for each standard size and settles the starting values, which the setters replace with those of
 * the edited shapes. OnInitDialog then selects the button that matches. OnDefault takes the size
 * of the chosen button, or reads the custom fields and asks the derived class whether it can be
 * built, before the values are remembered and the base class finishes.
 */
#include "dialogs/PlankObstacleDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "measure/Length.h"
#include "rules/SpecList.h"
#include "shapes/ShapeCourse.h"

#include <algorithm>

// The caller passes the CSpecList members that count and fetch its sizes, so one loop serves every
// kind. The list's order is kept, and the first size matters: the constructor falls back on it.
std::vector<CPlankObstacleDlg::CSize> CPlankObstacleDlg::StandardSizes(const CShapeCourse* course, SizeCount count, SizeAt at)
{
    std::vector<CSize> sizes;
    if (!course)
        return sizes;
    const CSpecList& list = course->GetSpecList();
    for (int32_t i = 0; i < (list.*count)(); ++i) {
        CSize size;
        (list.*at)(i, size.plankLength, size.height);
        sizes.push_back(size);
    }
    return sizes;
}

CPlankObstacleDlg::CPlankObstacleDlg(CShapeCourse* course, const CKindSpec& spec, const std::vector<CSize>& sizes)
    : CShapePropertiesDlg(course, spec.nameId), m_customRadio(&m_presetColumn, GetString(spec.customLabel), false),
      m_plankLengthLabel(GetString(spec.plankLengthLabel)),
      m_plankLengthEdit(spec.plankMinInches, spec.plankMaxInches, spec.plankUsStep, spec.plankMetricStep,
                        IsMetricCourse(course)),
      m_heightLabel(GetString(spec.heightLabel)), m_heightEdit(spec.heightMinInches, spec.heightMaxInches, 1, 5,
                                                                 IsMetricCourse(course))
{
    m_customGrid.SetCell(0, 0, &CSpacer::HGap14);
    m_customGrid.SetCell(1, 0, &m_plankLengthLabel);
    m_customGrid.SetCell(2, 0, &CSpacer::HGap8);
    m_customGrid.SetCell(3, 0, &m_plankLengthEdit);
    m_customGrid.SetCell(0, 1, &CSpacer::VGap12);
    m_customGrid.SetCell(1, 2, &m_heightLabel);
    m_customGrid.SetCell(3, 2, &m_heightEdit);

    const std::wstring prefix = GetPrefPrefix(true);
    // The default of 0 marks a value that was never remembered, which the checks below look for.
    m_plankLength = m_plankLengthEdit.GetRememberedLength(prefix + L"PlankLen", 0);
    m_height = m_heightEdit.GetRememberedLength(prefix + L"Height", 0);
    for (const CSize& size : sizes) {
        // m_presets is empty only in the first pass, so only the first standard size can step in.
        // Length and height are replaced together even if just one is missing, so that a
        // remembered length is not paired with an unrelated height.
        if (m_presets.empty() && (m_plankLength <= 0 || m_height <= 0)) {
            m_plankLength = size.plankLength;
            m_height = size.height;
        }
        const std::wstring label = GetString(spec.presetLabel, LengthText(course, LengthUnit::kFeetInches, size.plankLength),
                                             LengthText(course, LengthUnit::kFeetInches, size.height));
        auto radio = std::make_unique<CRadioButton>(&m_presetColumn, label, false);
        radio->SetWantsMnemonic(false);
        radio->m_changeEvent = MakeMemberEvent<CRadioButton*>(this, &CPlankObstacleDlg::OnRadioClicked);
        // The column gets a plain pointer while m_presets owns the button. Growth of the vector
        // moves the owning pointers but not the buttons, so the column's pointers stay valid.
        m_presetColumn.Append(radio.get());
        m_presetColumn.Append(&CSpacer::VGap6);
        m_presets.push_back({ size, std::move(radio) });
    }
    m_presetColumn.Append(&m_customRadio);
    m_presetColumn.Append(&CSpacer::VGap12);
    m_presetColumn.Append(&m_customGrid);
    m_presetColumn.AppendSpacer();
    // Reached with values still missing when there are no standard sizes, for instance without a
    // course; the kind's own size is then used.
    if (m_plankLength <= 0 || m_height <= 0) {
        m_plankLength = spec.defaultPlankLength;
        m_height = spec.defaultHeight;
    }
    // The fields are filled even when a standard size will be selected, so a switch to the custom
    // button starts from real numbers.
    m_plankLengthEdit.SetValue(m_plankLength);
    m_heightEdit.SetValue(m_height);
    m_customRadio.m_changeEvent = MakeMemberEvent<CRadioButton*>(this, &CPlankObstacleDlg::OnRadioClicked);
    Layout(&m_presetColumn);
}

void CPlankObstacleDlg::SetPlankLength(float plankLength)
{
    // A later different value turns the member to 0, but the field keeps the first shape's number
    // as a starting point for a custom size.
    FeedNumber(m_plankLength, plankLength);
    if (IsFirstShape())
        m_plankLengthEdit.SetValue(plankLength);
}

void CPlankObstacleDlg::SetHeight(float height)
{
    FeedNumber(m_height, height);
    if (IsFirstShape())
        m_heightEdit.SetValue(height);
}

float CPlankObstacleDlg::GetPlankLength() const
{
    ZCHECK(m_plankLength > 0);
    return m_plankLength;
}

float CPlankObstacleDlg::GetHeight() const
{
    ZCHECK(m_height > 0);
    return m_height;
}

void CPlankObstacleDlg::EnableFields(bool enabled)
{
    m_plankLengthEdit.SetEnabled(enabled);
    m_heightEdit.SetEnabled(enabled);
}

void CPlankObstacleDlg::OnRadioClicked(CRadioButton* radio)
{
    // The custom button enables both fields; a standard size's button disables them.
    EnableFields(radio == &m_customRadio);
}

void CPlankObstacleDlg::OnInitDialog()
{
    if (m_plankLength > 0 && m_height > 0) {
        // Both values must equal a standard size exactly; a height that is off by a tenth of an
        // inch selects the custom button.
        const auto shown = std::ranges::find_if(m_presets, [this](const CPreset& preset) {
            return preset.size.plankLength == m_plankLength && preset.size.height == m_height;
        });
        CRadioButton& radio = shown == m_presets.end() ? m_customRadio : *shown->radio;
        radio.Select();
        EnableFields(&radio == &m_customRadio);
    } else {
        // If either value is mixed no button is selected, and the fields stay disabled until the
        // user chooses custom.
        EnableFields(false);
    }
    CShapePropertiesDlg::OnInitDialog();
}

void CPlankObstacleDlg::OnDefault()
{
    if (m_customRadio.IsSelected()) {
        // Both values are read into locals and checked as a pair, so a refused size leaves the
        // members untouched. If the length is refused, the height is not read at all.
        float plankLength = 0;
        float height = 0;
        if (!m_plankLengthEdit.GetEditedValue(plankLength, true) || !m_heightEdit.GetEditedValue(height, true))
            return;
        if (!IsBuildable(plankLength, height)) {
            CMessageBox::Show(GetString(GetUnbuildableMessage()), CMessageBox::kCritical, {});
            m_heightEdit.Focus();
            return;
        }
        m_plankLength = plankLength;
        m_height = height;
    } else {
        // If no button was chosen, the loop finds nothing and both values stay as they were, with
        // 0 still meaning mixed.
        for (const CPreset& preset : m_presets) {
            if (preset.radio->IsSelected()) {
                m_plankLength = preset.size.plankLength;
                m_height = preset.size.height;
                break;
            }
        }
    }
    const std::wstring prefix = GetPrefPrefix(true);
    // A mixed 0 is not stored, so the size remembered earlier remains.
    if (m_plankLength > 0)
        SetPrefWhole(prefix + L"PlankLen", m_plankLength);
    if (m_height > 0)
        SetPrefWhole(prefix + L"Height", m_height);
    CShapePropertiesDlg::OnDefault();
}
