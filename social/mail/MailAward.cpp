/*
 * Fills one reward cell by setting the properties its template binds. The constructors that take
 * content first run the private one, which registers the bindings, then set a quality colour if
 * they have one and finish in Refresh.
 */
#include "social/mail/MailAward.h"

#include <utility>

#include "core/ResourceDefine.h"
#include "core/tools/NumberTexts.h"
#include "player/OwnedRecords.h"

MailAward::MailAward() {
  registerProperty("AwardType", AwardType);
  registerProperty("AwardIcon", AwardIcon);
  registerProperty("AwardNumber", AwardNumber);
  registerProperty("ShowNumber", ShowNumber);
  registerProperty("Quality", Quality);
}

MailAward::MailAward(const MailAwards& attachment) : MailAward() {
  setQuality(attachment.m_quality);
  Refresh(attachment.m_icon, attachment.m_count);
}

// Quality is left untouched here, so the cell has no frame colour.
MailAward::MailAward(std::int32_t type, std::string icon, std::int64_t count) : MailAward() {
  Refresh(type, std::move(icon), count);
}

MailAward::MailAward(std::int32_t type, std::string icon, std::int64_t count, std::int32_t quality) : MailAward() {
  setQuality(quality);
  Refresh(type, std::move(icon), count);
}

void MailAward::setQuality(std::int32_t quality) {
  // A level without a colour clears the text, so no earlier colour remains.
  Quality.set(std::string(ResourceDefine::GetEquipQulityCololr(quality).value_or(std::string_view{})));
}

void MailAward::Refresh(std::string icon, std::int64_t count) {
  amount = count;
  AwardIcon.set(std::move(icon));
  ShowNumber.set(count != 0);
  // Negative amounts are shown too; just 0 skips the text.
  if (count != 0) AwardNumber.set(NumberTexts::GetNumberAbbreviation(count));
}

void MailAward::Refresh(std::int32_t type, std::string icon, std::int64_t count) {
  AwardType.set(type);
  Refresh(std::move(icon), count);
}
