#pragma once
// A frame benchmark's floor in as few draws as keep its picture: the triangles a drawing
// handed over, in runs of one layer, image and blending, put in the order of their draws.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class CBitmap;

// Consecutive triangles of one layer drawn with one image and blending.
struct CTriangleRun {
    size_t m_layer { 0 };
    bool m_layer3D { false };
    const CBitmap* m_image { nullptr };
    bool m_blended { false };
    size_t m_firstIndex { 0 };
    size_t m_indexCount { 0 };
};

// A draw of indices that lie together; the first of a layer sets its depth test afresh.
struct CFloorDraw {
    bool m_startsLayer { false };
    bool m_layer3D { false };
    const CBitmap* m_image { nullptr };
    bool m_blended { false };
    size_t m_firstIndex { 0 };
    size_t m_indexCount { 0 };
};

// In a 3D layer, which tests depth, the opaque triangles in one draw per image, then the
// blended ones in their order, a draw per run of one image; in a 2D layer every run in its
// order. The runs' indices are copied into `indices` in the order of the draws.
inline std::vector<CFloorDraw> PlanFloorDraws(const std::vector<CTriangleRun>& runs,
                                              const std::vector<uint32_t>& runIndices, std::vector<uint32_t>& indices)
{
    std::vector<CFloorDraw> draws;
    auto append = [&](const CTriangleRun& run, bool startsLayer) {
        const bool joins = !startsLayer && !draws.empty() && draws.back().m_image == run.m_image
            && draws.back().m_blended == run.m_blended;
        if (!joins)
            draws.push_back({ startsLayer, run.m_layer3D, run.m_image, run.m_blended, indices.size(), 0 });
        const auto from = runIndices.begin() + static_cast<std::ptrdiff_t>(run.m_firstIndex);
        indices.insert(indices.end(), from, from + static_cast<std::ptrdiff_t>(run.m_indexCount));
        draws.back().m_indexCount += run.m_indexCount;
    };
    for (size_t begin = 0; begin < runs.size();) {
        size_t end = begin;
        while (end < runs.size() && runs[end].m_layer == runs[begin].m_layer)
            ++end;
        const bool layer3D = runs[begin].m_layer3D;
        bool startsLayer = true;
        if (layer3D) {
            std::vector<const CBitmap*> images;
            for (size_t i = begin; i < end; ++i)
                if (!runs[i].m_blended && std::find(images.begin(), images.end(), runs[i].m_image) == images.end())
                    images.push_back(runs[i].m_image);
            for (const CBitmap* image : images)
                for (size_t i = begin; i < end; ++i)
                    if (!runs[i].m_blended && runs[i].m_image == image) {
                        append(runs[i], startsLayer);
                        startsLayer = false;
                    }
        }
        for (size_t i = begin; i < end; ++i)
            if (!layer3D || runs[i].m_blended) {
                append(runs[i], startsLayer);
                startsLayer = false;
            }
        begin = end;
    }
    return draws;
}
