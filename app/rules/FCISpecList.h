/*
 * Declares the FCI rule set as a final subclass of CSpecList, used through that base. Single
 * figures and safety zones are answered inline, while sizes, jump heights, names and the first
 * rule link are worked out in the source file. The object has no data members of its own, so its
 * answers come from constants, the shared jump table, settings and the UI language.
 */
#pragma once

#include "rules/SpecList.h"

// List 6: the rules of FCI.
class CFCISpecList final : public CSpecList {
public:
    int32_t GetIndex() const override { return 6; }
    std::wstring GetShortName() const override { return L"FCI"; }
    int32_t GetAFrameSizeCount() const override;
    void GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const override;
    int32_t GetChuteLengthCount() const override;
    void GetChuteLength(int32_t index, float& length) const override;
    int32_t GetDogWalkSizeCount() const override;
    void GetDogWalkSize(int32_t index, float& plankLength, float& height) const override;
    const CJumpHeightTable& GetJumpHeights() const override;
    float GetDoubleJumpMarkDrop() const override { return 80; }
    float GetChuteDiameter() const override { return 235; }
    float GetTunnelLength() const override { return 1417; }
    bool HasRuleLink1() const override { return true; }
    bool HasRuleLink2() const override { return true; }
    // The address of the rules in the UI's language where there is one of its own (French,
    // German, Spanish): the setting's key is then followed by "-" and the language code.
    std::string GetRuleLink1() const override;
    // Each zone method writes both of its outputs, so callers need not set them first. The depth
    // is 1200 here and for the dog walk, seesaw and tire, but 960 for the wall and the long and
    // spread jumps.
    void GetAFrameSafetyZone(float& depth, float& width) const override { depth = 1200; width = 600; }
    void GetDogWalkSafetyZone(float& depth, float& width) const override { depth = 1200; width = 360; }
    void GetSeeSawSafetyZone(float& depth, float& width) const override { depth = 1200; width = 360; }
    void GetWallSafetyZone(float& depth, float& width) const override { depth = 960; width = 1080; }
    void GetLongJumpSafetyZone(float& depth, float& width) const override { depth = 960; width = 840; }
    void GetSpreadJumpSafetyZone(float& depth, float& width) const override { depth = 960; width = 840; }
    void GetTireSafetyZone(float& depth, float& width) const override { depth = 1200; width = 720; }

private:
    void FillNameOverrides() override;
    void FillKindSets() override;
};
