/*
 * Turns one collection record into five bound texts, all within the constructor, and leaves the
 * speed and fill arithmetic to two static helpers that give a usable number for odd input too.
 */
#include "strategy/map/SoloEnergyItem.h"

#include <cmath>
#include <limits>

#include "core/tables/rows/ColonizeStation.h"
#include "platform/math/Rounding.h"
#include "platform/text/Format.h"
#include "platform/text/NumberFormat.h"
#include "player/PlayerServices.h"
#include "player/map/Slg.h"
#include "proto/SlgObjProto.pb.h"

namespace {

constexpr std::int32_t kCollecting = 2;

}  // namespace

SoloEnergyItem::SoloEnergyItem(const Proto::SlgMarchCollectionInfo& record) {
  // Registered before the march lookup, so an entry without a march still binds and shows empty
  // texts.
  registerProperty("coloneName", coloneNameProperty);
  registerProperty("colonizeIcon", colonizeIconProperty);
  registerProperty("info1", info1Property);
  registerProperty("info2", info2Property);
  registerProperty("info3", info3Property);
  const std::shared_ptr<FleetMarch> march = Slg::instance().GetColFleetMarch(record.uid());
  if (!march) return;
  // A march may lack its colonize data or station row; name and icon then stay empty while the
  // info texts are still filled.
  const ColonizeStation* station = march->slgColonize ? march->slgColonize->colonieStation.get() : nullptr;
  if (station) {
    coloneNameProperty.set(station->GetName());
    colonizeIconProperty.set("ColonizeShip_" + station->icon);
  }
  if (march->curState() == kCollecting) {
    info1Property.set(plat::text::Format("{0}  {1}{2}", localizedKey("In_The_Collection"),
                                         SpeedPerFiveSeconds(record.collection_speed()), "/5s"));
  } else {
    info1Property.set(localizedKey("not_collect"));
  }
  info2Property.set(plat::text::toText(FillRatio(record.resource_count(), record.resource_capacity()), "P"));
  info3Property.set(plat::text::toText(record.resource_count()));
}

int SoloEnergyItem::SpeedPerFiveSeconds(double perHour) {
  // The divisor is 720: 3600 per hour gives 5, and 1800 gives 2.5, which rounds to 2.
  const double shown = plat::Math::Round(perHour / kSpeedDivisor);
  if (std::isnan(shown)) return 0;
  constexpr double kMax = std::numeric_limits<int>::max();
  constexpr double kMin = std::numeric_limits<int>::min();
  // Both limits are tested before the cast, because casting a double outside the int range is
  // undefined.
  if (shown >= kMax) return std::numeric_limits<int>::max();
  if (shown <= kMin) return std::numeric_limits<int>::min();
  return static_cast<int>(shown);
}

float SoloEnergyItem::FillRatio(int count, int capacity) {
  if (capacity <= 0) return 0.0f;
  const float ratio = static_cast<float>(count) / static_cast<float>(capacity);
  return std::isnan(ratio) ? 0.0f : ratio;
}
