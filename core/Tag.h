#pragma once
// Scene tags and stored-setting keys.
#include <string_view>

struct Tag {
  // Scene tag of projectile and effect objects.
  static constexpr std::string_view TAG_EFFECT = "EFFECT";
  // Stored-settings key of the id of the account that last logged in.
  static constexpr std::string_view USER_ID = "APPLE_USER_ID";
  // Stored-settings key of that account's name.
  static constexpr std::string_view USER_NAME = "APPLE_USER_NAME";
  // Stored-settings key of the guest account's id.
  static constexpr std::string_view TMP_USER_ID = "TMP_USER_ID";
  // Stored-settings key of the guest account's name.
  static constexpr std::string_view TMP_USER_NAME = "TMP_USER_NAME";
  // Scene tag of obstacles that block a flight path.
  static constexpr std::string_view TAG_OBSTACLE = "TAG_OBSTACLE";
  // Scene tag of buildings.
  static constexpr std::string_view TAG_BLD = "TAG_BLD";
  // Scene tag of building bases.
  static constexpr std::string_view TAG_BLD_BASE = "TAG_BLD_BASE";
  // Scene tag of the player's objects.
  static constexpr std::string_view TAG_PLAYER = "Player";
  // Scene tag of deployed ships and guards.
  static constexpr std::string_view TAG_UNIT = "UNIT";
  // Scene tag of turret bases.
  static constexpr std::string_view TAG_TURRET_BASE = "TBASE";
  // Scene tag of a left equipment socket.
  static constexpr std::string_view TAG_EQUIP_LBASE = "ELBASE";
  // Scene tag of a right equipment socket.
  static constexpr std::string_view TAG_EQUIP_RBASE = "ERBASE";
  // Scene tag of ports.
  static constexpr std::string_view TAG_PORT = "PORT";
  // Stored-settings key of the game server's address.
  static constexpr std::string_view TAG_GAMESERVER_URL = "GAMESERVER_URL";
  // Stored-settings key of the game server's port.
  static constexpr std::string_view TAG_GAMESERVER_PORT = "GAMESERVER_PORT";
};
