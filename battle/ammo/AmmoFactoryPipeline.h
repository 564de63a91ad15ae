#pragma once
// The least weapon factory queue: entries in production order, the first with units
// the one being produced, one unit timer of the timer service at a time.
#include <memory>

#include "battle/ammo/AmmoPipeline.h"
#include "core/timer/TimeEvent.h"

class AmmoFactoryPipeline final : public AmmoPipeline, public std::enable_shared_from_this<AmmoFactoryPipeline> {
 public:
  AmmoFactoryPipeline() = default;
  AmmoFactoryPipeline(const AmmoFactoryPipeline&) = delete;
  AmmoFactoryPipeline& operator=(const AmmoFactoryPipeline&) = delete;
  // A queue dropped without Stop leaves a timer that finds nothing when it fires.
  ~AmmoFactoryPipeline() override = default;

  void bytesRead(Corvane::Net::ByteBuffer& buffer) override;
  void AddBuildData(const AmmoPipeEntry& entry) override;
  bool DeletePipeData(std::int8_t type) override;
  // The seconds of the units not yet started (64-bit, saturated to int32).
  void CalculationTotalTime() override;
  void ClearBuildData() override;
  void Stop() override;
  const std::vector<AmmoPipeEntry>& buildList() const override { return list_; }
  float GetRemainTime() override;

  std::int32_t m_totalTime = 0;
  // The running unit's timer, or none.
  const std::shared_ptr<DelyEvent>& unitTimer() const { return timer_; }

 private:
  // Starts the timer of the first entry with units; seconds left of its running unit.
  void StartBuild(std::int32_t seconds);
  void OnUnitDone();
  // Removes the entries without units, each reported.
  void removeEmpty();
  AmmoPipeEntry* head();
  void stopTimer();

  std::vector<AmmoPipeEntry> list_;
  std::shared_ptr<DelyEvent> timer_;
  bool stopped_ = false;
};
