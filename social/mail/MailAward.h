#pragma once
// One reward cell of an award list (mail attachments, a war's settlement): its
// kind, icon, amount and, for items, the quality frame's colour. Least form: the
// cell's fields as lists bind them; the mail window's own use comes with it.
#include <cstdint>
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

class MailAward : public plat::bind::Context {
 public:
  static constexpr std::int32_t Type_Res = 1;
  static constexpr std::int32_t Type_Props = 2;
  static constexpr std::int32_t Type_Equip = 3;
  static constexpr std::int32_t Type_BlueMapProps = 4;

  MailAward(std::int32_t type, std::string icon, std::int64_t amount);
  // Quality levels 1 to 4 give the frame's colour; any other none.
  MailAward(std::int32_t type, std::string icon, std::int64_t amount, std::int32_t quality);

  // The amount as given (the bound text abbreviates it).
  std::int64_t amount = 0;

  plat::bind::Property<std::int32_t> AwardType{0};
  plat::bind::Property<std::string> AwardIcon;
  plat::bind::Property<std::string> AwardNumber;
  plat::bind::Property<bool> ShowNumber{false};
  plat::bind::Property<std::string> Quality;
};
