#pragma once
// The property dialog of a shape kind: the shapes fed to it and the part colours it applies
// to each of them. A kind with fields of its own derives its dialog from this one.

#include "StringTable.h"
#include "colours/PartColours.h"

#include <cstdint>

class CCourse;
class CShapeType;

class CShapePropertiesDlg {
public:
    // The kind is the one registered under the name id (none when no kind is). The course is
    // not owned and must outlive the dialog.
    CShapePropertiesDlg(CCourse* course, CStringTable::Id nameId);
    virtual ~CShapePropertiesDlg() = default;
    CShapePropertiesDlg(const CShapePropertiesDlg&) = delete;
    CShapePropertiesDlg& operator=(const CShapePropertiesDlg&) = delete;

    // Whether the dialog, accepted as the creation template with nothing selected, stays the
    // template for shapes placed by clicking (else the course creates the shape at once).
    virtual bool PlacesByClick() const { return true; }

    // Runs the dialog modally and answers whether it was accepted. The dialog stays its
    // owner's; applying it is the caller's. Until the platform's dialog is built, a run
    // without a runner answers false.
    bool DoModal();
    // Tests replace the modal run so that none ever blocks; null restores the default.
    using Runner = bool (*)(CShapePropertiesDlg& dialog);
    static void SetRunner(Runner runner);

    // Counts one more shape fed to the dialog.
    void AddShape(const CShapeType* type, int32_t variant, const CPartColours& colours);
    int32_t GetShapeCount() const { return m_shapeCount; }

    // The part colours the dialog applies to every shape: each part it holds replaces the
    // shape's colour of that part. Empty until colours are chosen.
    const CPartColours& GetColorSet() const { return m_colours; }
    CPartColours& GetColorSet() { return m_colours; }

    CCourse* GetCourse() const { return m_course; }
    // Null when no kind is registered under the dialog's name id.
    const CShapeType* GetShapeType() const { return m_shapeType; }

protected:
    // A dialog of several kinds shows the kind last fed.
    void SetShapeType(const CShapeType* type) { m_shapeType = type; }

private:
    CCourse* m_course { nullptr };
    const CShapeType* m_shapeType { nullptr };
    int32_t m_shapeCount { 0 };
    CPartColours m_colours;
};
