#pragma once
// The type objects of the path, line, number and figure kinds whose shape class is built, made from
// their rows of the kind table.

#include "shapes/ShapeKindTable.h"

class CShapeType;

// The kind's own type object, built on the first call for its row and kept for the process;
// null for a kind of no built class here.
const CShapeType* BuildPathType(const CShapeKindRow& row);
