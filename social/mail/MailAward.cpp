#include "social/mail/MailAward.h"

#include <utility>

#include "core/ResourceDefine.h"
#include "core/tools/NumberTexts.h"

MailAward::MailAward(std::int32_t type, std::string icon, std::int64_t count) : amount(count) {
  registerProperty("AwardType", AwardType);
  registerProperty("AwardIcon", AwardIcon);
  registerProperty("AwardNumber", AwardNumber);
  registerProperty("ShowNumber", ShowNumber);
  registerProperty("Quality", Quality);
  AwardType.set(type);
  AwardIcon.set(std::move(icon));
  AwardNumber.set(NumberTexts::GetNumberAbbreviation(count));
  ShowNumber.set(count != 0);
}

MailAward::MailAward(std::int32_t type, std::string icon, std::int64_t count, std::int32_t quality)
    : MailAward(type, std::move(icon), count) {
  Quality.set(std::string(ResourceDefine::GetEquipQulityCololr(quality).value_or(std::string_view{})));
}
