// A toolkit unit.
