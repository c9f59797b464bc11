#pragma once
// The display and path choices of the preferences dialog, read each time they are asked.

// "PrefShowTunnelLength" (default off): every tunnel shows its length on the map.
bool ShowTunnelLength();
// "PrefShowLightColorGrid" (default off): the grid, paths and lines draw in light colours.
bool ShowLightColorGrid();
// "PrefIncludeStartFinInPath" (default on): despite its name, on means that numbered dog
// paths leave the start and finish lines out; they join only when it reads 0.
bool IsIncludeStartFinInPath();
