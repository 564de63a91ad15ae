#pragma once
// The novice activity's own rows: a day group on the left (its title grey
// when it holds nothing, its red dot, its selection; a group without tasks or
// exchanges cannot be selected) and a milestone on the progress bar (its
// reward, state texts and colours, its place on the 600-unit bar; only a
// reached milestone claims, 3060/5). NoviceSchedule places the milestones.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "commerce/activity/ActivityInfoItem.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/binding/ItemContext.h"
#include "proto/Object.pb.h"

class NoviceActivityItem : public plat::ui::ItemContext, public std::enable_shared_from_this<NoviceActivityItem> {
 public:
  explicit NoviceActivityItem(std::shared_ptr<const ActivityInfoItem> group);
  // Clears the dot; the title grey for a group that holds nothing (the
  // group's name is escaped, so only the colour is markup).
  void Refresh(std::shared_ptr<const ActivityInfoItem> group);
  bool HasTask() const { return m_infoItem && m_infoItem->HasTask(); }
  // A group with something in it: E_Select_Left_NoviceActivity with this row.
  void OnSelect();

  std::shared_ptr<const ActivityInfoItem> m_infoItem;
  std::int32_t m_index = 0;
  plat::bind::Property<std::string> TitleProperty;
  plat::bind::Property<bool> HasOverActivityProperty{false};
  plat::bind::Property<bool> ToggleProperty{false};
};

class NodeItem : public plat::ui::ItemContext {
 public:
  static constexpr std::int32_t State_Achive = 0, State_NotAchive = 1, State_Received = 2;
  static constexpr std::int32_t Node_One = 1, Node_Two = 2, Node_Three = 3, Node_Four = 4;
  static constexpr const char* kGrey = "DCDCDC";
  static constexpr const char* kGold = "FFC62F";

  NodeItem(const Proto::ActivityTask& task, float x);
  // A task without a reward icon keeps the node as it was.
  void Refresh(const Proto::ActivityTask& task, float x);
  // Claims a reached milestone; in any other state nothing.
  void Receive();
  // Finds "Icons", then tints and places the node.
  void ItemObjectInit(plat::GameObject& object) override;

  Proto::ActivityTask m_activityTask;
  float m_x = 0;
  plat::Ref<plat::GameObject> icons;
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> CountProperty;
  plat::bind::Property<bool> ShowQualityProperty{false};
  plat::bind::Property<std::string> QualityProperty;
  plat::bind::Property<std::int32_t> StateIndexProperty{0};
  plat::bind::Property<std::string> NodeColorProperty;
  plat::bind::Property<std::string> StateColorProperty;
  plat::bind::Property<std::string> StateTextProperty;

 private:
  void SetState(std::int32_t state);
  void Place();
};

// The progress bar of a completion block: the milestones by sid, the last one
// (highest sid) at the bar's end, each placed by its progress against the
// last one's; the fill is the completed count against the same. A last
// progress that is no positive number gives a bar and nodes at 0; the fill is
// kept within [0, 1].
struct NoviceSchedule {
  static constexpr float kBarLength = 600.0f;

  struct Node {
    Proto::ActivityTask task;
    float x = 0;
  };
  float percent = 0;
  std::vector<Node> nodes;

  static NoviceSchedule Of(const Proto::ActivityCompleteTask& block);
};
