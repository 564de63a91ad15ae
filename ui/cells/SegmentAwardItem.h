#pragma once
// One row of the season award list: a segment's localised name, its score text
// and one award cell per reward, in order.
#include <string>

#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "proto/SeasonClientProto.pb.h"
#include "ui/cells/ActivityAwardItem.h"

class SegmentAwardItem : public plat::ui::ItemContext {
 public:
  explicit SegmentAwardItem(const Proto::SegmentReward& reward);

  // The segment as the server sent it; its raw seg_name finds the player's row.
  Proto::SegmentReward m_data;

  plat::bind::Property<std::string> TitleProperty;
  plat::bind::Property<std::string> ScoreProperty;
  plat::bind::ObservableList<ActivityAwardItem> AwardList;
};
