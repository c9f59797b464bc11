/*
 * Declares the ASCA rule list: fixed answers stand here inline, while the table lookups and the
 * two Fill methods are defined in the source file.
 */
#pragma once

#include "rules/SpecList.h"

// List 10: the rules of ASCA.
class CASCASpecList final : public CSpecList {
public:
    int32_t GetIndex() const override { return 10; }
    std::wstring GetShortName() const override { return L"ASCA"; }
    int32_t GetAFrameSizeCount() const override;
    void GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const override;
    int32_t GetChuteLengthCount() const override;
    void GetChuteLength(int32_t index, float& length) const override;
    int32_t GetDogWalkSizeCount() const override;
    void GetDogWalkSize(int32_t index, float& plankLength, float& height) const override;
    const CJumpHeightTable& GetJumpHeights() const override;
    bool HasRuleLink1() const override { return true; }
    bool HasRuleLink3() const override { return true; }
    // The zones are constants in tenths of an inch, so 720 by 600 is 6 feet by 5. Both parameters
    // are only written; what they held before is lost.
    void GetAFrameSafetyZone(float& depth, float& width) const override { depth = 720; width = 600; }
    void GetDogWalkSafetyZone(float& depth, float& width) const override { depth = 720; width = 360; }
    void GetSeeSawSafetyZone(float& depth, float& width) const override { depth = 720; width = 360; }
    void GetWallSafetyZone(float& depth, float& width) const override { depth = 720; width = 1080; }
    void GetLongJumpSafetyZone(float& depth, float& width) const override { depth = 720; width = 840; }
    void GetSpreadJumpSafetyZone(float& depth, float& width) const override { depth = 720; width = 840; }
    // The tire has the deepest zone in this class, 10 feet where the others have 6.
    void GetTireSafetyZone(float& depth, float& width) const override { depth = 1200; width = 720; }

private:
    // Private here, yet still reachable through the base class, whose virtual methods these
    // override.
    void FillNameOverrides() override;
    void FillKindSets() override;
};
