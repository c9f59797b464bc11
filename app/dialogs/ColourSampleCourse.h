#pragma once
// The built-in course the colour dialog paints: one shape of every registered kind in every
// colour variant of it, each in a cell of its own, so that a kind added to the registry is in
// it without an edit here.

class CShapeCourse;

// Adds the shapes to the course, none selected.
void FillColourSampleCourse(CShapeCourse& course);
