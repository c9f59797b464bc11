/*
 * Declares the UKC list, with the single values and safety zones answered inline and the tables
 * left to the source file. Lengths are in tenths of an inch, so a zone depth of 720 is 72 inches.
 */
#pragma once

#include "rules/SpecList.h"

// List 5: the rules of UKC.
class CUKCSpecList final : public CSpecList {
public:
    int32_t GetIndex() const override { return 5; }
    // Rule-link preference keys start with this text, so changing it would lose the addresses
    // stored under "UKCRuleLink1".
    std::wstring GetShortName() const override { return L"UKC"; }
    int32_t GetAFrameSizeCount() const override;
    void GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const override;
    int32_t GetChuteLengthCount() const override;
    void GetChuteLength(int32_t index, float& length) const override;
    int32_t GetDogWalkSizeCount() const override;
    void GetDogWalkSize(int32_t index, float& plankLength, float& height) const override;
    const CJumpHeightTable& GetJumpHeights() const override;
    // 48 inches for any number of bars; the argument is ignored.
    float GetWidthDefault(int32_t) const override { return 480; }
    bool GetAscendingDefault() const override { return false; }
    // 192 inches, that is 16 feet.
    float GetTunnelLength() const override { return 1920; }
    int32_t GetWeavePoleCount() const override { return 9; }
    bool HasRuleLink1() const override { return true; }
    void GetAFrameSafetyZone(float& depth, float& width) const override { depth = 720; width = 600; }
    void GetDogWalkSafetyZone(float& depth, float& width) const override { depth = 720; width = 360; }
    void GetSeeSawSafetyZone(float& depth, float& width) const override { depth = 720; width = 360; }
    // Covers the wall and the viaduct, both of which FillKindSets excludes for this list.
    void GetWallSafetyZone(float& depth, float& width) const override { depth = 720; width = 1080; }
    void GetLongJumpSafetyZone(float& depth, float& width) const override { depth = 720; width = 840; }
    void GetSpreadJumpSafetyZone(float& depth, float& width) const override { depth = 720; width = 840; }
    void GetTireSafetyZone(float& depth, float& width) const override { depth = 1200; width = 720; }

private:
    void FillNameOverrides() override;
    void FillKindSets() override;
};
