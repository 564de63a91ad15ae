#pragma once
// Resource names and the lookups that turn a quality, type or index into one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ResourceNames.h"

struct ResourceDefine : ResourceNames {
  // The text split at every ","; none for an empty text. Throws
  // std::invalid_argument when a piece (an empty one included) is not a
  // decimal 32-bit integer.
  static std::optional<std::vector<int32_t>> GetHeads(std::string_view text);
  // "Head_1" .. "Head_13"; "Head_1" for any other index.
  static std::string GetHeadWithIndex(int32_t index);
  // None for a quality outside 1..4.
  static std::optional<std::string_view> GetEquipQulityCololr(int32_t quality);
  static std::string_view GetShipEquipQualityEffect(int32_t nextQuality);
  static std::string_view GetWearEquipEffect(int32_t quality);
  static std::string GetNextQualityEffect(int32_t nextQuality, int32_t pos);
  // Red label markup around the text or number.
  static std::string GetRedWords(std::string_view text);
  static std::string GetRedWords(int32_t number);
  static std::string GetColonizeShipIcon(int32_t index);
  // "Corps_Head_1" .. "Corps_Head_10"; "Corps_Head_1" for any other index.
  static std::string GetCorpsIcons(int32_t index);
  // Localisation key of an equipment attribute type; empty for an unknown type.
  static std::string_view GetEquipAtrName(uint8_t type);
  static std::string GetEquipAtrIcon(uint8_t type);
  // Arguments are the values of the ship defence, ship weapon and tactical
  // weapon type enumerations; an unknown value gives the empty text.
  static std::string_view GetDefendAttributeIcon(int32_t shipDefendType);
  static std::string_view GetAttackAttributeIcon(int32_t shipWeaponType);
  static std::string_view GetAmmoAttributeIcon(int32_t ammoWeaponType);

  // The rankIcon of the military rank row; "IC_Rank_1" without such a row.
  static std::string GetRankIconWithSid(int16_t sid);
  // The localised names of the ship defence and ship weapon types; empty for
  // an unknown value.
  static std::string GetDefendAttributeName(int32_t shipDefendType);
  static std::string GetAttackAttributeName(int32_t shipWeaponType);
  // "SE_audioBGM" in "CN", else followed by "_" and the language code ("SE_audioBGM_EN").
  static std::string GetPath_Sound_audioBGM();
};
