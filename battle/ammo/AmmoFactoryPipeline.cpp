#include "battle/ammo/AmmoFactoryPipeline.h"

#include "battle/ammo/AmmoManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "net/ByteBuffer.h"
#include "player/production/SaturatedSum.h"

void AmmoFactoryPipeline::AddBuildData(const Entry& entry) { ProducePipeline::AddBuildData(entry); }

void AmmoFactoryPipeline::HandleProduceFinished(const Entry& entry) {
  if (entry && entry->m_buildCount >= 0) AmmoManager::SendAmmoBuildDone(entry->m_type);
}

bool AmmoFactoryPipeline::RemoveBuildData(const Entry& entry) {
  // The entry is held here: the base drops the list's reference to it.
  const Entry removedEntry = entry;
  const bool removed = ProducePipeline::RemoveBuildData(removedEntry);
  if (removed) Messenger::Broadcast(EGameEvent::E_RemoveAmmoPipe, removedEntry);
  return removed;
}

AmmoFactoryPipeline& AmmoFactoryPipeline::bytesRead(Corvane::Net::ByteBuffer& buffer) {
  const std::int32_t start = buffer.position();
  ProducePipeline::bytesRead(buffer);
  // A record of no entries (its count byte alone) leaves the list, whose units are already counted.
  if (buffer.position() - start <= 1) return *this;
  std::int64_t units = AmmoManager::currentCount;
  for (const Entry& e : buildList) units = SaturatedAdd(units, e->m_buildCount);
  AmmoManager::currentCount = ClampToInt32(units);
  return *this;
}
