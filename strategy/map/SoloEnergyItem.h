#pragma once
// One entry of the map panel's energy list in the solo mode: an own colonize
// ship's name and icon, whether it collects and at what speed per 5 s, its fill
// ratio and its load, from one collection record. A record whose colonize march
// the map model does not know gives an empty entry. Entries are rebuilt, never
// updated in place.
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

namespace Proto {
class SlgMarchCollectionInfo;
}

class SoloEnergyItem : public plat::bind::Context {
 public:
  // The speed arrives per hour and shows per 5 s.
  static constexpr double kSpeedDivisor = 60.0 * 12.0;

  explicit SoloEnergyItem(const Proto::SlgMarchCollectionInfo& record);

  plat::bind::Property<std::string> coloneNameProperty;
  plat::bind::Property<std::string> colonizeIconProperty;
  plat::bind::Property<std::string> info1Property;
  plat::bind::Property<std::string> info2Property;
  plat::bind::Property<std::string> info3Property;

  // The speed per 5 s, halves to even; NaN gives 0, values past the int range saturate.
  static int SpeedPerFiveSeconds(double perHour);
  // count / capacity; 0 for a capacity of 0 or less or a NaN.
  static float FillRatio(int count, int capacity);
};
