#include "ArchiveReader.h"
#include "ErrorLog.h"
#include "MeasureGraphics.h"
#include "MemberSubshape.h"
#include "RecordingGraphics.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// Two drawable classes that key on the same parameter.
class CSquare : public CSubshape {
public:
    explicit CSquare(int32_t side)
    {
        SetTypeKey().SerializeInt32(side);
        m_side = static_cast<float>(side);
    }
    void Draw(CGraphics* graphics) const override
    {
        graphics->BeginPath(false, true, 1);
        graphics->AddRect({ 0, 0, m_side, m_side });
        graphics->EndPath();
    }
    float m_side { 0 };
};

class CDisk : public CSubshape {
public:
    explicit CDisk(int32_t radius) { SetTypeKey().SerializeInt32(radius); }
    void Draw(CGraphics* graphics) const override { graphics->DrawDisk(8, false, 0, 0, 1, 0); }
};

TEST(SubshapeTest, EqualClassAndParametersGiveEqualKeys)
{
    EXPECT_EQ(CSquare(10).GetKey(), CSquare(10).GetKey());
    EXPECT_NE(CSquare(10).GetKey(), CSquare(11).GetKey());
    EXPECT_NE(CSquare(10).GetKey(), CDisk(10).GetKey());
}

TEST(SubshapeTest, FreshAndRenewedKeysEqualNoOtherKey)
{
    const CDisk a(1);
    CDisk b(1);
    const std::string content = b.GetKey();
    NewUniqueKey(&b);
    const std::string first = b.GetKey();
    NewUniqueKey(&b);
    EXPECT_NE(first, b.GetKey());
    EXPECT_NE(content, b.GetKey());
    EXPECT_NE(a.GetKey(), b.GetKey());

}

class CBare : public CSubshape {
public:
    void Draw(CGraphics*) const override {}
};

TEST(SubshapeTest, FreshDrawablesOfOneClassHaveTheirOwnKeys)
{
    const CBare x;
    const CBare y;
    EXPECT_NE(x.GetKey(), y.GetKey());
}

// A unique key read back as the archive writer wrote it: the marker's two halves and the
// counter's low half. The bytes themselves are as long as their escapes make them, which
// depends on the counter, so on every drawable made in the process before.
std::array<int32_t, 3> ReadUniqueKey(const std::string& key)
{
    CArchiveReader reader(key);
    std::array<int32_t, 3> values {};
    for (int32_t& value : values)
        reader.SerializeInt32(value);
    EXPECT_TRUE(reader.AtEnd()) << "a high half";
    return values;
}

TEST(SubshapeTest, UniqueKeyIsMarkerThenCounterLow)
{
    CDisk d(1);
    NewUniqueKey(&d);
    const std::array<int32_t, 3> before = ReadUniqueKey(d.GetKey());
    NewUniqueKey(&d);
    const std::array<int32_t, 3> after = ReadUniqueKey(d.GetKey());
    // The marker, then the counter's low 32 bits, one more than before; its high half is 0.
    EXPECT_EQ(before[0], after[0]);
    EXPECT_EQ(before[1], after[1]);
    EXPECT_EQ(static_cast<uint32_t>(before[2]) + 1, static_cast<uint32_t>(after[2]));
    EXPECT_NE(CDisk(1).GetKey().substr(0, 8), d.GetKey().substr(0, 8));
}

class COwner {
public:
    virtual ~COwner() = default;
    void DrawPlain(CGraphics* graphics) const { graphics->DrawText(L"plain", { static_cast<float>(m_id), 0 }); }
    void DrawOther(CGraphics* graphics) const { graphics->DrawText(L"other", {}); }
    virtual void DrawVirtual(CGraphics* graphics) const { graphics->DrawText(L"base", {}); }
    void DrawChanging(CGraphics* graphics)
    {
        ++m_id;
        graphics->DrawText(L"changing", {});
    }
    int m_id { 3 };
};

class CDerivedOwner : public COwner {
public:
    void DrawVirtual(CGraphics* graphics) const override { graphics->DrawText(L"derived", {}); }
};

TEST(SubshapeTest, MemberDrawableCallsItsOwnersOperation)
{
    COwner owner;
    CDerivedOwner derived;
    CMemberSubshape<COwner> plain(&owner, &COwner::DrawPlain);
    CMemberSubshape<COwner> virtualCall(&derived, &COwner::DrawVirtual);
    CMemberSubshape<COwner, void (COwner::*)(CGraphics*)> changing(&owner, &COwner::DrawChanging);
    CRecordingGraphics g;
    plain.Draw(&g);
    virtualCall.Draw(&g);
    changing.Draw(&g);
    EXPECT_EQ((std::vector<std::wstring> { L"plain", L"derived", L"changing" }), g.m_texts);
    EXPECT_EQ("DrawText(3,0)", g.m_calls[0]);
    EXPECT_EQ(4, owner.m_id);
    EXPECT_EQ(&owner, plain.GetOwner());
}

TEST(SubshapeTest, MemberDrawablesKeyOnTheirOperation)
{
    COwner owner;
    CMemberSubshape<COwner> a(&owner, &COwner::DrawPlain);
    CMemberSubshape<COwner> b(&owner, &COwner::DrawPlain);
    CMemberSubshape<COwner> c(&owner, &COwner::DrawOther);
    CMemberSubshape<COwner> d(&owner, &COwner::DrawVirtual);
    EXPECT_NE(a.GetKey(), b.GetKey());
    for (CMemberSubshape<COwner>* m : { &a, &b, &c, &d }) {
        int32_t colour = 7;
        m->SetTypeKey().SerializeInt32(colour);
    }
    // Same operation, same parameters: one drawing; another operation never shares it.
    EXPECT_EQ(a.GetKey(), b.GetKey());
    EXPECT_NE(a.GetKey(), c.GetKey());
    EXPECT_NE(a.GetKey(), d.GetKey());
    EXPECT_NE(c.GetKey(), d.GetKey());
}

// The place of the origin and the direction of x of a drawable placed by the outer transform
// times the drawable's transform.
struct CPlacement {
    CVector3 origin;
    CVector3 xAxis;
};

CPlacement Placed(const CTransform& outer, const CTransform& current)
{
    const CTransform whole(outer, current);
    return { whole.Apply({}), whole.ApplyToVector({ 1, 0, 0 }) };
}

TEST(SubshapeTest, AsDrawnKeepsTheTransform)
{
    CRecordingGraphics g;
    g.GetTransform().RotateZ(30);
    g.GetTransform().SetTranslation(1, 2, 3);
    const CTransform before = g.GetTransform();
    g.ApplySubshapeTransform(kAsDrawn, CCamera(), CTransform(), CTransform(), nullptr);
    EXPECT_TRUE(before == g.GetTransform());
}

TEST(SubshapeTest, UprightInSceneDropsTheRotationButKeepsPlaceAndScale)
{
    CTransform view;
    view.RotateX(-60);
    view.SetTranslation(0, 0, -500);
    CTransform outer;
    outer.RotateZ(90);
    outer.Scale(2);
    outer.SetTranslation(10, 0, 0);
    CRecordingGraphics g;
    g.GetTransform().RotateZ(45);
    g.GetTransform().SetTranslation(5, 0, 0);
    const CPlacement before = Placed(CTransform(view, outer), g.GetTransform());

    g.ApplySubshapeTransform(kUprightInScene, CCamera(), outer, view, nullptr);
    const CPlacement after = Placed(CTransform(view, outer), g.GetTransform());
    EXPECT_NEAR(before.origin.x, after.origin.x, 1e-3f);
    EXPECT_NEAR(before.origin.y, after.origin.y, 1e-3f);
    EXPECT_NEAR(before.origin.z, after.origin.z, 1e-3f);
    EXPECT_NEAR(2, after.xAxis.x, 1e-5f);
    EXPECT_NEAR(0, after.xAxis.y, 1e-5f);
    EXPECT_NEAR(0, after.xAxis.z, 1e-5f);
}

TEST(SubshapeTest, FacingViewPerPixelDrawsAtPixelSizeAtItsDepth)
{
    CCamera camera;
    camera.SetDepthRange(10, 10000);
    camera.SetView({ 200, 100 }, {}, {});
    CTransform outer;
    outer.RotateY(30);
    outer.Scale(5);
    outer.SetTranslation(0, 0, -1000);
    CRecordingGraphics g;
    g.GetTransform().SetTranslation(1, 1, 0);
    const CVector3 origin = outer.Apply({ 1, 1, 0 });
    const float perPixel = camera.GetWorldPerPixel(origin.z);
    ASSERT_NE(camera.GetWorldPerPixel(origin.z / 2), perPixel);

    g.ApplySubshapeTransform(kFacingViewPerPixel, camera, outer, CTransform(), nullptr);
    const CPlacement after = Placed(outer, g.GetTransform());
    EXPECT_NEAR(perPixel, after.xAxis.x, 1e-5f);
    EXPECT_NEAR(0, after.xAxis.z, 1e-5f);
    EXPECT_NEAR(origin.x, after.origin.x, 1e-3f);
    EXPECT_NEAR(origin.z, after.origin.z, 1e-3f);
    EXPECT_FALSE(CErrorLog::HasReported());
}

// Stands from z = -5 to 0 in its own frame.
class CHanging : public CSubshape {
public:
    CHanging() { SetTypeKey(); }
    void Draw(CGraphics* graphics) const override { graphics->DrawBox({ 0, 1, 0, 1, -5, 0 }, 0); }
};

TEST(SubshapeTest, FacingViewLiftedStandsOnItsMeasuredBottom)
{
    CTransform outer;
    outer.RotateZ(90);
    outer.Scale(2);
    CRecordingGraphics g;
    g.GetTransform().SetTranslation(3, 4, 6);
    const CHanging drawable;

    g.ApplySubshapeTransform(kFacingViewLifted, CCamera(), outer, CTransform(), &drawable);
    // Measured on the way, and lifted by its depth of 5 at the outer scale of 2.
    EXPECT_FALSE(drawable.GetBounds().IsEmpty());
    const CPlacement after = Placed(outer, g.GetTransform());
    const CVector3 origin = outer.Apply({ 3, 4, 6 });
    EXPECT_NEAR(origin.x, after.origin.x, 1e-4f);
    EXPECT_NEAR(origin.y, after.origin.y, 1e-4f);
    EXPECT_NEAR(origin.z + 10, after.origin.z, 1e-4f);
    EXPECT_NEAR(2, after.xAxis.x, 1e-5f);
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(SubshapeTest, BackEndFrameStartsTheDrawableFromTheDefaults)
{
    CRecordingGraphics g;
    g.SetLineWidth(30);
    g.SetFillColor(0xFF0000FF);
    g.GetTransform().SetTranslation(100, 0, 0);
    const CSquare square(4);
    g.Subshape(&square, kAsDrawn, 5);

    ASSERT_EQ(1u, g.m_pathStates.size());
    EXPECT_EQ(1, g.m_pathStates[0].m_lineWidth);
    EXPECT_EQ(0xFF808080u, g.m_pathStates[0].m_fillColor);
    EXPECT_TRUE(g.m_pathStates[0].m_transform == CTransform());
    EXPECT_EQ("Subshape0/5()", g.m_calls[0]);
    EXPECT_EQ(30, g.GetState().m_lineWidth);
    EXPECT_EQ(100, g.GetTransform().GetTranslation().x);
}

}
