#pragma once
// Stored settings kept per player: the key is the local player's user id text
// immediately followed by the value's name (user 10023, name "Level": key
// "10023Level"). Used only after login, when the user id is known.
#include <cstdint>
#include <string>
#include <string_view>

struct PlayerValues {
  static std::string Key(std::string_view name);

  static void SetInt(std::string_view name, std::int32_t value);
  // 0 when none is stored.
  static std::int32_t GetInt(std::string_view name);
  static void SetFloat(std::string_view name, float value);
  // 0 when none is stored.
  static float GetFloat(std::string_view name);
  static void SetString(std::string_view name, std::string_view value);
  // The empty text when none is stored.
  static std::string GetString(std::string_view name);
  static bool JudgeHas(std::string_view name);
  static void Delete(std::string_view name);
};
