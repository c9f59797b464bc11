#pragma once
// The house-style mode of the course dialogs.

// The boolean preference "QuillfenMode" (default off), read each time it is asked.
bool IsHouseMode();
