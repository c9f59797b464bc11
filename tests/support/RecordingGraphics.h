#pragma once
// A device for tests that logs every call the base hands to a back end, as short texts such
// as "MoveTo(0,0)", and keeps each primitive's vertex and index lists.

#include "Camera.h"
#include "Graphics.h"
#include "Subshape.h"

#include <sstream>
#include <string>
#include <vector>

class CRecordingGraphics : public CGraphics {
public:
    struct CPrimitive {
        std::vector<CVertex> vertices;
        std::vector<uint32_t> indices;
        // The drawing state when the primitive ended.
        CDrawingState state;
    };

    void DrawText(const std::wstring& text, CPoint position) override
    {
        m_texts.push_back(text);
        Log("DrawText", { position });
    }

    void AddVertex(float x, float y, float z) override
    {
        ++m_addedVertices;
        CGraphics::AddVertex(x, y, z);
    }

    // Keeps the batch; clears it unless asked to keep it across primitives.
    void EndPrimitive() override
    {
        CPrimitive primitive { { GetVertices().begin(), GetVertices().end() },
                               { GetIndices().begin(), GetIndices().end() }, GetState() };
        m_primitives.push_back(primitive);
        if (m_clearBatchAtEnd)
            ClearBatch();
    }

    // The frame every back end runs around a drawable.
    void Subshape(const CSubshape* drawable, SubshapeTransform mode, int tag) override
    {
        Log("Subshape" + std::to_string(static_cast<int>(mode)) + "/" + std::to_string(tag), {});
        if (!drawable)
            return;
        const CTransform saved = GetTransform();
        ApplySubshapeTransform(mode, m_camera, m_outer, m_viewTransform, drawable);
        PushState();
        const CTransform outer = m_outer;
        m_outer = CTransform(m_outer, GetTransform());
        ResetDrawingState(m_light);
        drawable->Draw(this);
        m_outer = outer;
        PopState();
        SetTransform(saved);
    }

    std::vector<std::string> m_calls;
    std::vector<CPrimitive> m_primitives;
    // The state at each EndPathImpl.
    std::vector<CDrawingState> m_pathStates;
    std::vector<std::wstring> m_texts;
    int m_addedVertices { 0 };
    bool m_clearBatchAtEnd { true };
    bool m_skipsDashes { false };
    // Curves through the base's flattening instead of one logged curve.
    bool m_flattenCurves { false };
    CCamera m_camera;
    CTransform m_outer;
    CTransform m_viewTransform;
    CVector3 m_light;

protected:
    void BeginPathImpl(bool stroke, bool fill) override
    {
        m_calls.push_back("BeginPath(" + std::to_string(stroke) + "," + std::to_string(fill) + ")");
    }
    void MoveToImpl(CPoint p) override { Log("MoveTo", { p }); }
    void LineToImpl(CPoint p) override { Log("LineTo", { p }); }
    void CurveToImpl(const CPoint curve[4]) override
    {
        if (m_flattenCurves)
            CGraphics::CurveToImpl(curve);
        else
            Log("CurveTo", { curve[0], curve[1], curve[2], curve[3] });
    }
    void ClosePathImpl() override { m_calls.push_back("ClosePath"); }
    void EndPathImpl() override
    {
        m_pathStates.push_back(GetState());
        m_calls.push_back("EndPath");
    }
    bool SkipsDashes() const override { return m_skipsDashes; }

private:
    void Log(const std::string& name, std::initializer_list<CPoint> points)
    {
        std::ostringstream text;
        text << name << "(";
        const char* separator = "";
        for (const CPoint& p : points) {
            text << separator << p.x << "," << p.y;
            separator = " ";
        }
        text << ")";
        m_calls.push_back(text.str());
    }
};

// Points logged by a recording device, parsed back.
inline CPoint LoggedPoint(const std::string& call)
{
    CPoint p;
    std::istringstream text(call.substr(call.find('(') + 1));
    char comma = 0;
    text >> p.x >> comma >> p.y;
    return p;
}
