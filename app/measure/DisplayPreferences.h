#pragma once
// The display and path choices of the preferences dialog, read each time they are asked.

// "PrefShowTunnelLength" (default off): every tunnel shows its length on the map.
bool ShowTunnelLength();
// "PrefShowLightColorGrid" (default off): the grid, paths and lines draw in light colours.
bool ShowLightColorGrid();
// "PrefIncludeStartFinInPath" (default on): start and finish lines count as part of the dog
// path.
bool IsIncludeStartFinInPath();
