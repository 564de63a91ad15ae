#pragma once
// One reward cell of an award list (mail attachments, a war's settlement): its
// kind, icon, amount and, for items, the quality frame's colour.
#include <cstdint>
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

struct MailAwards;

class MailAward : public plat::bind::Context {
 public:
  static constexpr std::int32_t Type_Res = 1;
  static constexpr std::int32_t Type_Props = 2;
  static constexpr std::int32_t Type_Equip = 3;
  static constexpr std::int32_t Type_BlueMapProps = 4;

  // A mail attachment: its quality's colour, icon and amount; no kind (0).
  explicit MailAward(const MailAwards& attachment);
  MailAward(std::int32_t type, std::string icon, std::int64_t amount);
  // Quality levels 1 to 4 give the frame's colour; any other none.
  MailAward(std::int32_t type, std::string icon, std::int64_t amount, std::int32_t quality);

  // The amount last shown (the bound text abbreviates it).
  std::int64_t amount = 0;

  plat::bind::Property<std::int32_t> AwardType{0};
  plat::bind::Property<std::string> AwardIcon;
  plat::bind::Property<std::string> AwardNumber;
  plat::bind::Property<bool> ShowNumber{false};
  plat::bind::Property<std::string> Quality;

  // Other content in the same cell: the icon, and the amount abbreviated; an amount
  // of 0 hides the number and leaves its last text.
  void Refresh(std::string icon, std::int64_t count);
  // The same after setting the kind.
  void Refresh(std::int32_t type, std::string icon, std::int64_t count);

 private:
  MailAward();
  void setQuality(std::int32_t quality);
};
