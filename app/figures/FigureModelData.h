#pragma once
// The static tables of a built-in figure model, as tools/figures writes them: the packed
// vertices across their box, the skinning and texture tables, the joint tree and the
// materials in the order the model adds them.

#include "Geometry.h"
#include "SkinnedModel.h"

#include <cstdint>
#include <span>

// A joint: its parent (-1 for the root), its number of weight entries, its rotation order,
// its pivot from the parent and its rest angles in degrees about x, y and z.
struct CFigureNode {
    int parent { -1 };
    int weightCount { 0 };
    const char* order { "ZYX" };
    float pivot[3] { 0, 0, 0 };
    float rest[3] { 0, 0, 0 };
};

// A material: its bundle image and its number of triangle corners.
struct CFigureMaterial {
    const char* textureName { "" };
    int cornerCount { 0 };
};

struct CFigureModelData {
    std::span<const uint8_t> packedVertices;
    CBox box;
    std::span<const CModelWeight> weights;
    std::span<const CModelTexCoord> texCoords;
    std::span<const CModelCorner> corners;
    std::span<const CFigureNode> nodes;
    std::span<const CFigureMaterial> materials;
};

// Written by tools/figures/gen-dog-model.py and tools/figures/gen-human-model.py.
extern const CFigureModelData kDogModelData;
extern const CFigureModelData kHumanModelData;
