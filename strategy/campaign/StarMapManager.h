#pragma once
// The campaign manager: which campaign is shown, the star refreshes the server
// pushes, the collection of the stars' hourly output and its rates. Each reply is
// read whole before anything changes. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/GeneralManager.h"
#include "core/PveType.h"
#include "net/ByteBuffer.h"
#include "player/ColonialOutPut.h"

class StarMapManager final : public IManager {
 public:
  static constexpr std::int16_t GET_STARMAP_INFO = 3049;
  static constexpr std::uint8_t SUB_COLLECT = 1, SUB_OUTPUT_RATES = 2;
  static constexpr std::int16_t FEILD_START_REFRESH = 1025, GET_STARMAP2_REFRESH = 1343, GET_STARMAP_AWARD_RSP = 3006,
                                GET_STARMAP_OUTPUT_RSP = 3007, GET_STARMAP_REFRESH = 1342;
  // The collected time is capped at 12 hours.
  static constexpr std::int64_t kMaxCollectedSeconds = 43200;

  struct Hooks {
    // The item collection page of kind 2. Empty: the shared pop-up opener.
    std::function<void()> openCollectionPage;
    // A server error (a localisation key or a ready text) and whether it is shown as
    // it stands. Empty: the overlay's warning.
    std::function<void(const std::string& text, bool translated)> warning;
  };
  static inline Hooks hooks;

  // The last collected output; none before the first collection.
  std::optional<ColonialOutPut> colonialOutPut;
  // The campaign shown; None until a screen sets it.
  PveType CurPveType = PveType::None;

  // The manager keeps only CurPveType and the last collection across snapshots.
  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override;
  // The registered manager, or none.
  static StarMapManager* Find();

  // 3049/1 and 3049/2, no body, not watched.
  static void SendGetStarmapAward();
  static void SendColonialOutPut();

  void OnStarRefresh(Corvane::Net::ByteBuffer& buffer);
  void OnEliteStarRefresh(Corvane::Net::ByteBuffer& buffer);
  void OnCollected(Corvane::Net::ByteBuffer& buffer);
  void OnOutputRates(Corvane::Net::ByteBuffer& buffer);
  void OnEliteRefresh(Corvane::Net::ByteBuffer& buffer);
};

// Registers the manager's factory and fills FieldStar's campaign lookup, the campaign
// selection layer's hooks, the battle's reads of the chosen star and the campaign, and
// the region choice's hiding of the star maps.
bool InstallStarMapManager();
