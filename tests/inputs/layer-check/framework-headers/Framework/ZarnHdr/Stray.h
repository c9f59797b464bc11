#pragma once
// A header with neither a unit nor a layer.
