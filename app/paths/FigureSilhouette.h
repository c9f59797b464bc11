#pragma once
// The outline of one material of a posed figure's model seen from above, as the map draws the
// figure: kept until the pose changes, so that redrawing an unchanged figure costs nothing.
// The silhouettes of one kind of figure share the outlines of recent poses, so that a new
// figure in a pose drawn before costs no outline either.

#include "Color.h"
#include "RecordedPath.h"

#include <cstdint>
#include <memory>
#include <string>

class CGraphics;
class CJointTable;
class CSkinnedModel;

class CFigureSilhouette {
public:
    // A kind other than 0 names the one mesh every model of that kind has: the silhouettes made
    // with it share outlines. Those made with 0 keep their own.
    CFigureSilhouette(CSkinnedModel* model, int part, uint32_t sharedKind = 0);

    // Fills the outline of the pose, and strokes it 5 units wide when the outline colour is
    // not clear, differs from the fill and the brush is solid.
    void Draw(CGraphics& graphics, const CJointTable& pose, CColor fill, CColor outline);

    const CRecordedPath& GetOutline() const { return *m_outline; }
    // How many times this silhouette made its outline (not counting those it shared).
    int GetUpdateCount() const { return m_updateCount; }

private:
    void Update(const CJointTable& pose);
    void MakeOutline(CRecordedPath& outline);

    CSkinnedModel* m_model { nullptr };
    int m_part { 0 };
    uint32_t m_sharedKind { 0 };
    std::string m_poseKey;
    std::shared_ptr<const CRecordedPath> m_outline;
    int m_updateCount { 0 };
};
