#pragma once
// The property dialog of a shape kind: the frame every kind's dialog shares. It serves as the
// creation template of a kind chosen for placing (no shape fed: the kind's remembered values
// show) or as the dialog of the selected shapes, all of one kind, each fed to it before it is
// shown. A kind with fields of its own derives from it and lays out one panel above the
// common rows: the colours button and the edit-on-create box.
//
// Several shapes, one dialog: a field whose shapes disagree is mixed, and OK leaves it alone
// in every shape and in the remembered defaults. The Feed and Get helpers below keep that
// rule for each kind of field. The dialog stays its owner's (the course keeps it): it does not
// delete itself when its run ends; what OK applies to the course is the course's to do.

#include "Button.h"
#include "CheckBox.h"
#include "Grid.h"
#include "StringTable.h"
#include "colours/PartColours.h"
#include "shapes/ColorSet.h"
#include "shapes/ShapeDialog.h"
#include "measure/Length.h"

#include <cstdint>
#include <string>

class CShapeCourse;
class CPopupList;
class CShapeType;
class CSpecList;

class CShapePropertiesDlg : public CShapeDialog {
public:
    // The kind is the one registered under the display-name id (none when no kind is); the
    // title names it as the course's organisation does. The course is not owned and must
    // outlive the dialog.
    CShapePropertiesDlg(CShapeCourse* course, CStringTable::Id nameId);
    ~CShapePropertiesDlg() override;

    // Runs the dialog modally, laid out without a panel of its own when no derived dialog has
    // laid it out; answers whether it was accepted. (CDialog's DoModal, which this hides,
    // would find no content in such a dialog.)
    bool DoModal() override;

    // One more shape fed: its colours join the shapes' colour set, and the kind's remembered
    // colours are no longer the ones in use.
    void AddShape(const CShapeType* type, int32_t variant, const CPartColours& colours) override;
    int32_t GetShapeCount() const { return m_shapeCount; }

    // The colours the dialog applies to every shape: each part it holds replaces the shape's
    // colour of that part. Those of the kind's remembered colours while they are loaded (no
    // shape fed, or a kind bound in the open dialog), else those merged from the shapes.
    const CPartColours& GetColorSet() const override { return GetColourSetInUse().GetCommittedColours(); }
    CColorSet& GetColourSetInUse() { return m_kindColours.GetReferenceKind() ? m_kindColours : m_shapeColours; }
    const CColorSet& GetColourSetInUse() const
    {
        return m_kindColours.GetReferenceKind() ? m_kindColours : m_shapeColours;
    }

    // Null after a failed check when the dialog was made without a course.
    CShapeCourse* GetCourse() const;
    // Null when no kind is registered under the dialog's name id.
    const CShapeType* GetShapeType() const { return m_shapeType; }

    // The start of the kind's remembered-default keys: its type id in decimal, followed by
    // the short name of the course's organisation list for the dimensions that differ between
    // organisations. No kind, or a kind without type id, fails a check and gives "".
    std::wstring GetPrefPrefix(bool withOrganisation) const;
    static std::wstring GetPrefPrefix(const CShapeType* type, const CSpecList* list);

    CButton& GetColorsButton() { return m_colorsButton; }
    CCheckBox& GetEditOnCreateBox() { return m_editOnCreateBox; }
    // Shown in the layout: the dialog has a kind whose user chooses whether it opens on
    // placing.
    bool ShowsEditOnCreateBox() const;

protected:
    // Whether the course (none: null) shows its lengths in metric units.
    static bool IsMetricCourse(const CShapeCourse* course);
    // A length as the course's fields show it: centimetres on a metric course, else the unit.
    static std::wstring LengthText(const CShapeCourse* course, LengthUnit usUnit, float length);

    // Builds the content once, the panel (none: null) above the common rows; every derived
    // constructor calls it last. A second call fails a check and changes nothing.
    void Layout(CControl* panel);
    // Binds the dialog to a kind (none: null): the kind's colours are no longer in use, the
    // variant override goes, and the edit-on-create box names the kind and shows its
    // preference. With `loadKindColours` the kind's remembered colours become the ones in use
    // while no shape is fed.
    void SetShapeType(const CShapeType* type, bool loadKindColours = true);
    // Relabels the edit-on-create box for that name, wide enough for it.
    void SetEditOnCreateName(const std::wstring& name);
    // The colours offered follow that variant of the kind (-1 clears it).
    void SetColourVariant(int32_t variant);
    void ClearColourVariant() { SetColourVariant(-1); }

    // OK: a derived dialog validates its fields and stores its remembered defaults first, then
    // calls this, which writes the kind's edit-on-create choice and ends the dialog accepted.
    void OnDefault() override;

    // The mixed-value rules, for the setters of derived dialogs: a shape count below 2 means
    // the first value fed.
    bool IsFirstShape() const { return m_shapeCount < 2; }
    // A pop-up of `choices` fixed entries: the first value is selected; a later different one
    // appends one blank entry (once) and selects it.
    void FeedChoice(CPopupList& list, int32_t choices, int32_t choice) const;
    static bool IsChoiceMixed(const CPopupList& list, int32_t choices);
    // The selected choice; a mixed pop-up fails a check and gives 0.
    static int32_t GetChoice(const CPopupList& list, int32_t choices);
    // A check box: the first value is set; a later different one makes it mixed, keeping
    // `mixedValue` under the mixed state.
    void FeedCheck(CCheckBox& box, bool value, bool mixedValue = false) const;
    // The box's value; a mixed box fails a check and gives false.
    static bool GetCheck(const CCheckBox& box);
    // A number: the first value is stored; a later different one gives `mixed` (0, or -1 where
    // 0 is a valid value).
    void FeedNumber(float& number, float value, float mixed = 0) const;

private:
    // Runs the colour dialog on the colour set in use.
    void OnColorsButton(CButton* button);

    CShapeCourse* m_course { nullptr };
    int32_t m_shapeCount { 0 };
    const CShapeType* m_shapeType { nullptr };
    CColorSet m_shapeColours;
    CColorSet m_kindColours;
    CGrid m_mainGrid { GridGrowth::Down };
    CGrid m_commonRow { 2, 1 };
    CButton m_colorsButton;
    CCheckBox m_editOnCreateBox;
    bool m_laidOut { false };
};
