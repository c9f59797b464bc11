#pragma once
// The figures' skinned models as the figure shapes and their poses make them.

#include "SkinnedModel.h"

#include <memory>

// The dog: 37 nodes.
std::unique_ptr<CSkinnedModel> NewDogModel();
// The person: 67 nodes.
std::unique_ptr<CSkinnedModel> NewHumanModel();
