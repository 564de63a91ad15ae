/*
 * Turns one segment record into bound values, reading from its own copy, so the cell does not
 * depend on the caller's record after construction.
 */
#include "ui/cells/SegmentAwardItem.h"

#include <memory>

#include "platform/ui/Localization.h"

SegmentAwardItem::SegmentAwardItem(const Proto::SegmentReward& reward) : m_data(reward) {
  AwardList.setAutoSelect(false);
  registerProperty("Title", TitleProperty);
  registerProperty("Score", ScoreProperty);
  registerCollection("AwardList", AwardList);
  TitleProperty.set(plat::ui::Localization::Get(m_data.seg_name()));
  ScoreProperty.set(m_data.seg_score());
  for (const Proto::Reward& r : m_data.reward()) AwardList.add(std::make_shared<ActivityAwardItem>(r));
}
