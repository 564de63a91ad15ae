#pragma once
// Least form of the activity task cell: the bound properties, award lists and
// page name that the task cells share, and a Receive command that each kind of
// cell supplies. The festival screens complete it in place.
#include <cstdint>
#include <string>

#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "player/awards/ActivityAwardItem.h"

class TaskItem : public plat::ui::ItemContext {
 public:
  static constexpr std::int32_t Type_Task = 1, Type_Exchange = 2;

  TaskItem();
  ~TaskItem() override = default;
  TaskItem(const TaskItem&) = delete;
  TaskItem& operator=(const TaskItem&) = delete;

  // The main button; the cell kinds replace it.
  virtual void Receive() {}

  plat::bind::Property<bool> ShowLeftCountProperty{false};
  plat::bind::Property<std::string> BtnColorProperty;
  plat::bind::Property<std::string> TitleProperty;
  plat::bind::Property<std::string> LeftCountProperty;
  plat::bind::Property<std::string> Des1Property;
  plat::bind::Property<std::string> Des2Property;
  plat::bind::Property<std::string> ButtonStateProperty;
  plat::bind::Property<std::int32_t> TypeIndexProperty{0};
  plat::bind::Property<bool> CanReceiveProperty{false};
  // What the task gives, and what an exchange costs.
  plat::bind::ObservableList<ActivityAwardItem> AwardList;
  plat::bind::ObservableList<ActivityAwardItem> ExchangeList;
  // The name of the page (activity) the task belongs to.
  std::string m_actName;
};
