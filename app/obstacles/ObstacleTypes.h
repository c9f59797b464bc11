#pragma once
// The type objects of the kinds whose shape class is built, made from their rows of the kind
// table; the registry asks here before it makes a stand-in that creates no shape.

#include "shapes/ShapeKindTable.h"

class CShapeType;

// The kind's own type object, built on the first call for its row and kept for the process
// (the paths' kinds through BuildPathType); null for a kind whose shape class is not built.
const CShapeType* BuildObstacleType(const CShapeKindRow& row);
