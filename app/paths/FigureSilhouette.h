#pragma once
// The outline of one material of a posed figure's model seen from above, as the map draws the
// figure: kept until the pose changes, so that redrawing an unchanged figure costs nothing.

#include "Color.h"
#include "RecordedPath.h"

#include <string>

class CGraphics;
class CJointTable;
class CSkinnedModel;

class CFigureSilhouette {
public:
    CFigureSilhouette(CSkinnedModel* model, int part) : m_model(model), m_part(part) {}

    // Fills the outline of the pose, and strokes it 5 units wide when the outline colour is
    // not clear, differs from the fill and the brush is solid.
    void Draw(CGraphics& graphics, const CJointTable& pose, CColor fill, CColor outline);

    const CRecordedPath& GetOutline() const { return m_outline; }
    // How many times the outline was made.
    int GetUpdateCount() const { return m_updateCount; }

private:
    void Update(const CJointTable& pose);

    CSkinnedModel* m_model { nullptr };
    int m_part { 0 };
    std::string m_poseKey;
    CRecordedPath m_outline;
    int m_updateCount { 0 };
};
