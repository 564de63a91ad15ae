#pragma once
// An entry of the map panel's solo energy list: one collection record of an own
// colonize ship. Least form: it keeps the record and binds its five texts; the
// texts are filled by the solo map items.
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"
#include "proto/SlgObjProto.pb.h"

class SoloEnergyItem : public plat::bind::Context {
 public:
  explicit SoloEnergyItem(const Proto::SlgMarchCollectionInfo& record);

  Proto::SlgMarchCollectionInfo info;

  plat::bind::Property<std::string> coloneNameProperty;
  plat::bind::Property<std::string> colonizeIconProperty;
  plat::bind::Property<std::string> info1Property;
  plat::bind::Property<std::string> info2Property;
  plat::bind::Property<std::string> info3Property;
};
