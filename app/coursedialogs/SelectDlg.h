#pragma once
// The select-by-kind dialog: a tree of check boxes, its root over every kind the course's
// unlocked shapes are of, each labelled with its display name and how many shapes it has.
// OK selects every unlocked shape of the checked kinds; selecting is no edit, so no undo
// step. The dialog deletes itself when its run ends: make it with new and run it with
// DoModal.

#include "CheckBox.h"
#include "Dialog.h"
#include "Grid.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CCourse;
class CShapeType;

class CSelectDlg final : public CDialog {
public:
    // One check box of the tree: a group (type id 0) over the entries below it, or one kind
    // (its type id), which has none below it.
    class CEntry {
    public:
        CEntry(CEntry* parent, std::wstring name, uint32_t typeId);
        CEntry(const CEntry&) = delete;
        CEntry& operator=(const CEntry&) = delete;

        // The child of the kind, made when there is none yet; children stay ordered by name
        // (kinds of one name by type id). On a kind's entry a failed check and null.
        CEntry* FindOrAddKind(const std::wstring& name, uint32_t typeId);
        // One more shape here and in every entry above.
        void CountShape();
        // Labels the boxes with their counts and lays out the subtree; once, after counting.
        void BuildControls();
        // Selects the shapes of the checked kinds of the subtree.
        void SelectChecked(CCourse& course) const;

        // The user changed the box: a box that is not mixed passes its state down the whole
        // subtree, and every entry above then shows its children's common state, or mixed.
        void OnCheckChanged(CCheckBox* box);

        const std::wstring& GetName() const { return m_name; }
        uint32_t GetTypeId() const { return m_typeId; }
        int32_t GetCount() const { return m_count; }
        const std::vector<std::unique_ptr<CEntry>>& GetChildren() const { return m_children; }
        CCheckBox& GetCheckBox() { return m_box; }
        // The box of a kind's entry; the grid of a group.
        CControl* GetControl();

    private:
        void SetSubtreeChecked(bool checked);
        void ShowChildrenState();

        CEntry* m_parent;
        std::wstring m_name;
        uint32_t m_typeId;
        int32_t m_count { 0 };
        std::vector<std::unique_ptr<CEntry>> m_children;
        CCheckBox m_box { L"", false, false };
        CGrid m_grid { 1, 2 };
        CGrid m_childGrid { GridGrowth::Down };
    };

    // The course is not owned and must outlive the dialog; it reports its kinds at once.
    explicit CSelectDlg(CCourse* course);

    // Counts one more shape of the kind. A null type fails a check and counts nothing.
    void AddShape(const CShapeType* type);
    CEntry& GetRoot() { return m_root; }

protected:
    // Deselects everything, then selects the checked kinds' unlocked shapes.
    void OnDefault() override;

private:
    CCourse* m_course;
    CEntry m_root;
};
