#pragma once
// The built-in dog and human models: skinned meshes over their joint trees, made from the
// generated tables (tools/figures). Every model of a kind shares one unpacked vertex table.

#include "SkinnedModel.h"

#include <memory>

// The dog: 37 joints, four materials on "Pirracolor.jpg", placed at 8.25 course units per
// model unit. Joint 0 is the hips, 1 to 6 the spine, 7 to 11 and 12 to 16 the front legs, 17
// to 21 the neck and head, 22 to 28 the tail, 29 to 32 and 33 to 36 the hind legs.
std::unique_ptr<CSkinnedModel> MakeDogModel();

// The handler: 67 joints in metres, placed at 10000 / 25.4 course units per metre with the
// model's own up axis (x) turned to z; she faces -y, her first side at +x. Nine materials on
// "WomanBody.jpg" (first shoe, second shoe, first leg, second leg, shirt, trousers, first arm,
// second arm, neck), two on "WomanHead.jpg" (face, headband) and the hair on "WomanHair.jpg".
std::unique_ptr<CSkinnedModel> MakeHumanModel();

// Vertex numbers (counted from 1, as CSkinnedModel::GetVertex takes them) of the drag handles
// that sit on the mesh rather than at a joint.
namespace DogVertex {
constexpr int kFirstFrontToe = 395;   // joint 11
constexpr int kSecondFrontToe = 2098; // joint 16
constexpr int kFirstHindToe = 1153;   // joint 32
constexpr int kSecondHindToe = 2743;  // joint 36
constexpr int kBack = 15;             // joint 3, the top of the back
constexpr int kNose = 65;             // joint 21
constexpr int kTailTip = 48;          // joint 28
}

namespace HumanVertex {
constexpr int kNose = 3230; // joint 8
}
