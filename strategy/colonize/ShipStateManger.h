#pragma once
// The shapes of the player's colonize stations: sends a shape switch, applies
// the server's answer (the station's new places) and keeps the shapes the
// server reports for every station.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/GeneralManager.h"
#include "core/tables/rows/ColonizeStation.h"
#include "net/ByteBuffer.h"

class ShipStateManger final : public IManager {
 public:
  static constexpr std::int16_t COLONIZE_ALL_REQ = 3012;
  static constexpr std::uint8_t SUB_CHANGE_SHAPE = 26;
  static constexpr std::int16_t Loggic_ColonizeState = 1555, Logic_All_Colonizestate = 1556;

  using ShipState = ColonizeStation::ShipState;

  // The shapes the server last reported, by station uid. Kept across logins.
  static inline std::map<std::int32_t, ShipState> showShipsState;

  // What the manager asks of the scene and the shell; the colonize ship model fills
  // the first two. Empty: no model shown; the warning goes to the shared banner,
  // its localisation key looked up.
  struct Hooks {
    // The station whose 3D model is shown, or none.
    std::function<std::shared_ptr<ColonizeStation>()> shownStation;
    // Rebuilds the shown model from its station after new places.
    std::function<void()> refreshShownModel;
    std::function<void(const std::string& text)> warning;
  };
  static inline Hooks hooks;

  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override;
  void InitShipState() {}

  // 3012/26: int32 size, then CLIENT_LOGIC_CHANGE_SHAPE (coloUid, shape); watched.
  static void SendShipState(std::int32_t uid, std::int32_t shipState);
  // 1555: the shape recorded, the new places applied to the named station.
  static void SaveShipState(Corvane::Net::ByteBuffer& buffer);
  // 1556: every station's shape.
  static void RefreshAllColonizeSate(Corvane::Net::ByteBuffer& buffer);
};
