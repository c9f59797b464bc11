/*
 * Declares the Hoopers rule set, a final subclass of CSpecList without data members of its own.
 * Fixed answers are given inline; sizes, jump heights and the sets of kinds come from the source
 * file.
 */
#pragma once

#include "rules/SpecList.h"

// List 17: the rules of Hoopers.
class CHoopersSpecList final : public CSpecList {
public:
    int32_t GetIndex() const override { return 17; }
    std::wstring GetShortName() const override { return L"Hoopers"; }
    int32_t GetAFrameSizeCount() const override;
    void GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const override;
    int32_t GetChuteLengthCount() const override;
    void GetChuteLength(int32_t index, float& length) const override;
    int32_t GetDogWalkSizeCount() const override;
    void GetDogWalkSize(int32_t index, float& plankLength, float& height) const override;
    const CJumpHeightTable& GetJumpHeights() const override;
    // The seven safety zones share one size, 720 by 600. They are answered even for kinds that
    // FillKindSets excludes, such as the A-frame, seesaw and wall, so a zone does not show that an
    // obstacle is allowed.
    void GetAFrameSafetyZone(float& depth, float& width) const override { depth = 720; width = 600; }
    void GetDogWalkSafetyZone(float& depth, float& width) const override { depth = 720; width = 600; }
    void GetSeeSawSafetyZone(float& depth, float& width) const override { depth = 720; width = 600; }
    void GetWallSafetyZone(float& depth, float& width) const override { depth = 720; width = 600; }
    void GetLongJumpSafetyZone(float& depth, float& width) const override { depth = 720; width = 600; }
    void GetSpreadJumpSafetyZone(float& depth, float& width) const override { depth = 720; width = 600; }
    void GetTireSafetyZone(float& depth, float& width) const override { depth = 720; width = 600; }

private:
    void FillNameOverrides() override;
    void FillKindSets() override;
};
