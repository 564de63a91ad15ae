#pragma once
// A sub-tab of the novice activity: one sub-type of the selected day group (a
// copy), its title and index. Selecting it broadcasts E_Select_Novice_Subtype
// with the cell. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "proto/Object.pb.h"

class SubtypeItem : public plat::ui::ItemContext, public std::enable_shared_from_this<SubtypeItem> {
 public:
  explicit SubtypeItem(const Proto::ActivitySubType& subType);
  void Refresh(const Proto::ActivitySubType& subType);
  void OnSelect();

  Proto::ActivitySubType m_activitySubType;
  std::int32_t m_index = 0;
  plat::bind::Property<std::string> TitleProperty;
  plat::bind::Property<bool> ToggleProperty{false};
  plat::bind::Property<bool> HasOverActivityProperty{false};
};
