/*
 * Builds a repeatable random list of items once, then replays it through whatever graphics device
 * draws the scene. MakeItems fills the list, each item gets a drawing that turns its data into
 * device calls, and CMapDrawing places these one after another as the single layer set on the
 * scene. The drawings refer to the items and the scene points to the drawing, so the list must
 * stay unchanged and the whole scene must stay where it was constructed.
 */
#pragma once
// The map of the painter back end's benchmark, which the accelerated device's benchmark draws
// too: 200 mixed drawables (curved paths, filled polygons, dashed strokes, 50 text labels) on
// a 1600 x 1200 map.

#include "Color.h"
#include "Font.h"
#include "Graphics.h"
#include "Scene.h"
#include "Subshape.h"

#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;
// Items of each kind: 50 times the four kinds gives the 200 drawables.
constexpr int kKindCount = 50;
constexpr CColor kWhite = 0xFFFFFFFF;

// MakeItems casts i % 4 to this type, so the values must stay 0 to 3 without gaps.
enum ItemKind { kCurve, kPolygon, kDashed, kLabel };

// One drawable: its place on the map and what it draws in its own frame.
struct CItem {
    ItemKind kind { kCurve };
    CPoint origin;
    float degrees { 0 };
    // Curves: a start and then three points per segment; polygons and dashed strokes: corners.
    std::vector<CPoint> points;
    CColor stroke { 0xFF000000 };
    CColor fill { 0 };
    float width { 1 };
    uint32_t dash { 0 };
    std::wstring text;
    bool bold { false };
    float size { 16 };
};

std::vector<CItem> MakeItems()
{
    // The fixed seed gives every run the same map. All items share this one sequence, so adding,
    // removing or reordering a draw changes everything generated after it.
    std::mt19937 random(7);
    const auto uniform = [&random](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const auto colour = [&random] { return 0xFF000000 | (random() & 0xFFFFFF); };
    // Braces evaluate left to right, so x is always drawn before y; call parentheses would leave
    // that order open.
    const auto point = [&] { return CPoint { uniform(-60, 60), uniform(-60, 60) }; };
    const wchar_t* const words[] = { L"Start", L"Finish", L"Tunnel 4", L"Weave poles", L"A-frame", L"Table",
                                     L"Tire 7", L"Dog walk", L"Caf\u00e9 12", L"Seesaw" };

    std::vector<CItem> items;
    for (int i = 0; i < kKindCount * 4; ++i) {
        CItem item;
        item.kind = static_cast<ItemKind>(i % 4);
        item.origin = { uniform(80, kWidth - 80), uniform(80, kHeight - 80) };
        item.stroke = colour();
        switch (item.kind) {
        case kCurve:
            item.degrees = uniform(0, 360);
            item.width = uniform(1, 4);
            // Ten points: the start and three segments of three.
            for (int k = 0; k < 1 + 3 * 3; ++k)
                item.points.push_back(point());
            break;
        case kPolygon:
            item.degrees = uniform(0, 360);
            item.fill = colour();
            item.width = 2;
            for (int k = 0; k < 7; ++k)
                item.points.push_back(point());
            break;
        case kDashed:
            item.degrees = uniform(0, 360);
            item.width = uniform(1, 3);
            // i / 4 is the item's index within its kind, so dashed strokes alternate between modes
            // 1 and 2: i = 2 gives 1, i = 6 gives 2.
            item.dash = 1 + static_cast<uint32_t>(i / 4 % 2);
            for (int k = 0; k < 5; ++k)
                item.points.push_back(point());
            break;
        case kLabel:
            // The index within the kind runs from 0 to 49, so each of the ten words appears five
            // times; i = 43 gives 10 and so "Start" again.
            item.text = words[i / 4 % 10];
            item.bold = i / 4 % 3 == 0;
            item.size = uniform(12, 24);
            item.fill = i / 4 % 2 == 0 ? 0 : 0xFFC0FFFF;
            item.stroke = 0xFF000000;
            break;
        }
        items.push_back(item);
    }
    return items;
}

// An item through the device.
class CItemDrawing final : public CSubshape {
public:
    explicit CItemDrawing(const CItem& item) : m_item(item) {}

    void Draw(CGraphics* g) const override
    {
        const CItem& item = m_item;
        g->SetStrokeColor(item.stroke);
        g->SetLineWidth(item.width);
        switch (item.kind) {
        case kCurve:
            g->BeginPolyline(1);
            g->MoveTo(item.points[0]);
            // With ten points k takes 1, 4 and 7, the last segment ending at point 9. The bound
            // drops an incomplete trailing segment rather than reading past the end.
            for (size_t k = 1; k + 2 < item.points.size(); k += 3)
                g->CurveTo(item.points[k], item.points[k + 1], item.points[k + 2]);
            g->EndPath();
            break;
        case kPolygon:
            g->SetFillColor(item.fill);
            g->BeginPath(true, true, 1);
            g->MoveTo(item.points[0]);
            for (size_t k = 1; k < item.points.size(); ++k)
                g->LineTo(item.points[k]);
            g->EndPath();
            break;
        case kDashed:
            g->SetDashMode(item.dash);
            g->BeginPolyline(1);
            g->MoveTo(item.points[0]);
            for (size_t k = 1; k < item.points.size(); ++k)
                g->LineTo(item.points[k]);
            g->EndPath();
            break;
        case kLabel:
            g->SetFont(CFont(item.bold, item.size));
            g->SetFillColor(item.fill);
            g->SetTextColor(item.stroke);
            g->SetTextAlignment(1, 2);
            g->DrawText(item.text, {});
            break;
        }
    }

private:
    // Not owned: the item must outlive this drawing and must not move in memory.
    const CItem& m_item;
};

// The map: every item as a sub-shape at its place.
class CMapDrawing final : public CSubshape {
public:
    CMapDrawing()
    {
        for (const CItem& item : m_items)
            m_drawings.emplace_back(item);
    }

    void Draw(CGraphics* g) const override
    {
        for (size_t i = 0; i < m_items.size(); ++i) {
            CTransform& transform = g->GetTransform();
            // Starting from identity keeps one item's place and rotation from adding to those of
            // the item before.
            transform.SetIdentity();
            transform.SetTranslation2D(m_items[i].origin);
            transform.RotateZ(m_items[i].degrees);
            g->Subshape(&m_drawings[i], kAsDrawn, 0);
        }
    }

private:
    // Const, so the elements that m_drawings refers to never move. Declared first, so it is also
    // destroyed last. A copy of this object would still refer to the original's items.
    const std::vector<CItem> m_items = MakeItems();
    std::vector<CItemDrawing> m_drawings;
};

struct CMapScene {
    CMapScene()
    {
        // The layer is the address of a member, so copying or moving this struct would leave the
        // new scene pointing at the old drawing.
        m_scene.m_layers[0] = &m_drawing;
        m_scene.m_background = kWhite;
    }

    CMapDrawing m_drawing;
    CScene m_scene { true, 1 };
};

}
