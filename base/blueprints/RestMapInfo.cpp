/*
 * Copies the settings message into a plain record, field by field. The attribute re-roll members
 * are left out of the initializer list, so they keep the defaults that the struct declares.
 */
#include "base/blueprints/RestMapInfo.h"

#include "proto/replaceBlueprint.pb.h"

RestMapInfo::RestMapInfo(const Proto::LOGIC_CLIENT_RED_BLUEPRINT_ACTIVE_PARAM& message)
    : isOpen(message.is_open()),
      openForever(message.open_forever()),
      lastendTime(message.lasted_time()),
      resetCost(message.reset_cost()),
      resetCostType(message.reset_cost_type()),
      resetCostIcon(message.reset_cost_name()),
      exchangeNeedCount(message.exchange_need_count()),
      skillResetCostIcon(message.skill_reset_cost_icon()),
      skillResetCost(message.skill_reset_cost_count()),
      skillResetCostType(message.skill_reset_cost_type()) {}
