#pragma once
// A small map that every 2D back end draws alike: text in both faces (one line with an
// accented character on no background, one on a filled box), a curve, a hatched fill, a
// dashed line, a red stroke with sharp and blunt corners and a disk made of triangles. The
// painter back end draws it into a picture and the EPS writer into a file, so that the two
// can be compared by eye. Map units are pixels of a picture of kSize.

#include "Color.h"
#include "Font.h"
#include "Graphics.h"
#include "Scene.h"
#include "Subshape.h"

class CSampleDrawing final : public CSubshape {
public:
    void Draw(CGraphics* g) const override
    {
        // Text: regular on no background, bold on a light yellow box.
        g->SetTextColor(kBlack);
        g->SetFillColor(0);
        g->SetFont(CFont(false, 28));
        g->DrawText(L"Caf\u00e9 au lait", { 20, 20 });
        g->SetFillColor(MakeColor(255, 255, 128));
        g->SetFont(CFont(true, 28));
        g->DrawText(L"Start & Finish", { 20, 64 });

        // A dashed line: dashes of 6 widths, gaps of 2.
        g->SetStrokeColor(MakeColor(200, 0, 0));
        g->SetLineWidth(2);
        g->SetDashMode(2);
        g->BeginPolyline(1);
        g->MoveTo({ 20, 124 });
        g->LineTo({ 380, 124 });
        g->EndPath();
        g->SetDashMode(0);

        // A hatched square.
        g->SetBrushType(kHatchBrush);
        g->SetHatchScale(1);
        g->SetFillColor(MakeColor(0, 150, 0));
        g->BeginPath(false, true, 1);
        g->AddRect({ 20, 150, 130, 260 });
        g->EndPath();
        g->SetBrushType(kSolidBrush);

        // A curve.
        g->SetStrokeColor(MakeColor(0, 60, 220));
        g->SetLineWidth(3);
        g->BeginPolyline(1);
        const CPoint curve[4] = { { 160, 270 }, { 190, 140 }, { 300, 290 }, { 380, 160 } };
        g->AddBezier(curve);
        g->EndPath();

        // A red closed stroke: a sharp corner (bevelled) and two blunt ones (mitred).
        g->SetStrokeColor(MakeColor(255, 0, 0));
        g->SetLineWidth(6);
        g->BeginPath(true, false, 1);
        g->MoveTo({ 250, 150 });
        g->LineTo({ 380, 175 });
        g->LineTo({ 250, 200 });
        g->EndPath();

        // A disk of triangles, flat in one colour.
        g->GetTransform().SetTranslation2D({ 340, 60 });
        g->SetColor(MakeColor(255, 140, 0));
        g->DrawDisk(24, false, 0, 0, 30, 0);
        g->GetTransform().SetIdentity();
    }

    static constexpr CColor kBlack = 0xFF000000;
};

// The scene of the drawing: one 2D layer on an opaque white background.
struct CSampleScene {
    static constexpr CSize kSize { 400, 300 };

    CSampleScene() { m_scene.m_layers[0] = &m_drawing; }
    CSampleScene(const CSampleScene&) = delete;
    CSampleScene& operator=(const CSampleScene&) = delete;

    CSampleDrawing m_drawing;
    CScene m_scene { true, 1 };
};
