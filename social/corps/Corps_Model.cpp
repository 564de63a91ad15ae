/*
 * Feeds the corps main screen from the corps record, the player's own member record and the
 * player. Events subscribed in AddListener lead to enterView for a full rebuild or to one of the
 * smaller refresh steps. Tab commands go through chooseTab, which has the view show the panel. The
 * allocation and mail dialogs each open for one member or, given null, for the whole corps, and
 * keep that choice until they send. Mineral amounts are held by allocation_, which is handed the
 * current corps stock by the calls that set, reset or move it.
 */
#include "social/corps/Corps_Model.h"

#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/ResourceDefine.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Corps.h"
#include "core/tools/NumberTexts.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/text/Trim.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "social/corps/Corps_View.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace {

using Corvane::UI::UITopManager;

std::string Abbreviated(std::int64_t count) { return NumberTexts::GetNumberAbbreviation(count); }

// Fetched anew at each use, because the record can be replaced or be absent; callers test for
// null.
Corps* Record() { return CorpsManager::myCorp.get(); }

std::shared_ptr<CorpsMember> MyMember() {
  const Corps* corps = Record();
  // Null both without a corps and when the corps has no member record for the player, so callers
  // treat the two alike.
  return corps ? corps->GetMyMemberData() : nullptr;
}

std::int32_t MemberCount(const Corps& corps) { return static_cast<std::int32_t>(corps.memberList.size()); }

std::int32_t StockMineral() {
  const Corps* corps = Record();
  return corps ? corps->StockMineral : 0;
}

// The mineral cap of the player's command centre; 0 without one.
std::int32_t CommandCentreMineralCap() {
  const Player* player = Player::player.get();
  if (!player || !player->Buildings()) return 0;
  const auto found = player->Buildings()->find(Player::BLD_COMMAND_CENTER);
  if (found == player->Buildings()->end()) return 0;
  // A building of another class under this id makes the cast give null, which counts as a cap of
  // 0.
  const auto* centre = dynamic_cast<const CenterBuilding*>(found->second.get());
  return centre ? centre->mineralCap : 0;
}

// Rounds to one decimal place, a midpoint to the even digit, from the value the
// single-precision fraction really holds (0.95f is just below 0.95).
float RoundToTenths(float fraction) {
  // The product is exact in double precision, so the midpoint test below can be trusted to see a
  // true half: 0.25 gives 2.5 and stays at 0.2, while 0.75 gives 7.5 and goes up to 0.8.
  const double tenths = static_cast<double>(fraction) * 10.0;
  double whole = std::floor(tenths);
  const double rest = tenths - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return static_cast<float>(whole / 10.0);
}

// The text with every "{0}" replaced; no other brace is read.
std::string WithFirstArgument(std::string text, std::string_view value) {
  // The search goes on behind the inserted value, so a value that itself contains "{0}" is not
  // replaced again and the loop ends.
  for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size())) {
    text.replace(at, 3, value);
  }
  return text;
}

bool IsMe(const std::string& userId) {
  const Player* player = Player::player.get();
  // An empty id matches nobody, even a player whose own id is still empty.
  return player && !userId.empty() && player->UserId() == userId;
}

}  // namespace

Corps_Model::Corps_Model(Corps_View& view) : m_view(view) {
  registerValues();
  registerCommands();
}

void Corps_Model::registerValues() {
  registerProperty("OptionIndex", OptionIndexProperty);
  registerProperty("ShowOptionsBox", ShowOptionsBoxProperty);
  registerProperty("MyCorpsName", MyCorpsNameProperty);
  registerProperty("CorpsColor", CorpsColorProperty);
  registerProperty("CorpsIcon", CorpsIconProperty);
  registerProperty("SlgStarSLG", SlgStarSLGProperty);
  registerProperty("CorpsExpLabel", CorpsExpLabelProperty);
  registerProperty("CorpsExpPercent", CorpsExpPercentProperty);
  registerProperty("CorpsHonor", CorpsHonorProperty);
  registerProperty("CorpsPop", CorpsPopProperty);
  registerProperty("CorpsCoin", CorpsCoinProperty);
  registerProperty("StockCrystalShort", StockCrystalShortProperty);
  registerProperty("StockMetalShort", StockMetalShortProperty);
  registerProperty("TechnologyLevel", TechnologyLevelProperty);
  registerProperty("TaxRatio", TaxRatioProperty);
  registerProperty("MyContribution", MyContributionProperty);
  registerProperty("StockMineralShort", StockMineralShortProperty);
  registerProperty("TitleIcon", TitleIconProperty);
  registerProperty("ActivityPercent", ActivityPercentProperty);
  registerProperty("ActivityColor", ActivityColorProperty);
  registerProperty("CanCheckApply", CanCheckApplyProperty);
  registerProperty("CanEdit", CanEditProperty);
  registerProperty("NoMaster", NoMasterProperty);
  registerProperty("ApplyAlert", ApplyAlertProperty);
  registerProperty("CanDistribution", CanDistributionProperty);
  registerProperty("CanAllMail", CanAllMailProperty);
  registerProperty("CanAgreeApply", CanAgreeApplyProperty);
  registerProperty("CanSetting", CanSettingProperty);
  registerProperty("ShowPublish", ShowPublishProperty);
  registerProperty("IsAllocating", IsAllocatingProperty);
  registerProperty("isAllocateSingle", isAllocateSingleProperty);
  registerProperty("AllocateName", AllocateNameProperty);
  registerProperty("AllocateIcon", AllocateIconProperty);
  registerProperty("CorpsPosIcon", CorpsPosIconProperty);
  registerProperty("CropsNumber", CropsNumberProperty);
  registerProperty("AllocateAvarage", AllocateAvarageProperty);
  registerProperty("AllocateMineralCount", AllocateMineralCountProperty);
  registerProperty("ShowAllocateMineralCount", ShowAllocateMineralCountProperty);
  registerProperty("MineralAllocateMax", MineralAllocateMaxProperty);
  registerProperty("MineralAllocatePercent", MineralAllocatePercentProperty);
  registerProperty("IsSendingEmail", IsSendingEmailProperty);
  registerProperty("Receiver", ReceiverProperty);
  registerProperty("EmailContent", EmailContentProperty);
  registerCollection("ShipAllocateList", ShipAllocateList);
}

void Corps_Model::registerCommands() {
  registerCommand("OptionMember", [this] { OptionMember(); });
  registerCommand("OptionShip", [this] { OptionShip(); });
  registerCommand("OptionStock", [this] { OptionStock(); });
  registerCommand("OptionNotice", [this] { OptionNotice(); });
  registerCommand("OptionTech", [this] { OptionTech(); });
  registerCommand("OptionStore", [this] { OptionStore(); });
  registerCommand("Operation", [this] { Operation(); });
  registerCommand("Distribution", [this] { Distribution(); });
  registerCommand("AllMail", [this] { AllMail(); });
  registerCommand("OpenApply", [this] { OpenApply(); });
  registerCommand("Setting", [this] { Setting(); });
  registerCommand("quitCorps", [this] { quitCorps(); });
  registerCommand("BuyMaster", [this] { BuyMaster(); });
  registerCommand("GuideClick", [this] { GuideClick(); });
  registerCommand("SendAllocate", [this] { SendAllocate(); });
  registerCommand("CancelAllocate", [this] { CancelAllocate(); });
  registerCommand("SendEmail", [this] { SendEmail(); });
  registerCommand("CancelEmail", [this] { CancelEmail(); });
  registerCommand("Back", [this] { m_view.back(); });
}

void Corps_Model::AddListener() {
  using E = EGameEvent;
  using S = std::string;
  using I = std::int32_t;
  using Member = std::shared_ptr<CorpsMember>;
  // Replaces the earlier subscriptions, so calling this twice does not run the handlers twice.
  subscriptions_.clear();
  auto on = [this](E event, auto listener) { subscriptions_.emplace_back(Messenger::AddListener(event, listener)); };
  // Wraps a member function without parameters as a listener, for events that carry no arguments.
  auto bare = [this, &on](E event, const char* name, void (Corps_Model::*step)()) {
    on(event, Listener<>(this, name, [this, step] { (this->*step)(); }));
  };
  bare(E::E_CORPS_GETINFO_RSP, "info", &Corps_Model::enterView);
  bare(E::E_CORPS_PUSH_INFO, "push info", &Corps_Model::refreshCorpsInfo);
  bare(E::E_CORPS_LEVELUP_RSP, "level up", &Corps_Model::refreshCorpsInfo);
  // Only kind 3 rebuilds the view; replies of other kinds are ignored here.
  on(E::E_CORPS_TITLE_RSP, Listener<std::uint8_t, S, std::int16_t>(
                               this, "title", [this](const std::uint8_t& kind, const S&, const std::int16_t&) {
                                 if (kind == 3) enterView();
                               }));
  // A title change matters to this screen only when it concerns the player, whose rights depend on
  // the position.
  on(E::E_CORPS_PUSH_TITLECHANGE,
     Listener<S, std::int16_t>(this, "title push", [this](const S& userId, const std::int16_t&) {
       if (IsMe(userId)) enterView();
     }));
  // Both sides are checked, because the old and the new leader each gain or lose rights.
  on(E::E_CORPS_PUSH_LEADERCHANGE, Listener<S, S>(this, "leader", [this](const S& oldLeader, const S& newLeader) {
       if (IsMe(oldLeader) || IsMe(newLeader)) enterView();
     }));
  on(E::E_CORPS_PUSH_KICKOUT, Listener<S>(this, "kick", [this](const S& userId) { onKick(userId); }));
  bare(E::E_CORPS_PUSH_ADD, "add", &Corps_Model::refreshCorpsPop);
  on(E::E_CORPS_QUIT_RSP, Listener<>(this, "quit", [this] { m_view.NoCropsView(); }));
  on(E::E_CORPS_DISMISS_RSP, Listener<>(this, "dismiss", [this] { m_view.NoCropsView(); }));
  on(E::E_CORPS_TECH_UPGRAGE_RSP, Listener<std::shared_ptr<CorpsTech>>(
                                      this, "tech", [this](const std::shared_ptr<CorpsTech>&) { onTechUpgrade(); }));
  // All of these can change the corps stock, and one refresh of crystal, metal and coin serves
  // them.
  for (E money : {E::E_CORPS_ALLOCATE_RSP, E::E_CORPS_FEE_RSP, E::E_CORPS_PRODUCE_RSP, E::E_CORPS_REFRESH_CORPSSTORAGE,
                  E::E_CORPS_REFRESH_PRODUCE_SHIP, E::E_CORPS_CANCEL_PRODUCE_RSP, E::E_CORPS_REFRESH_CANCEL_PRODUCE}) {
    bare(money, "money", &Corps_Model::RefreshCorpsMoney);
  }
  on(E::E_CORPS_REFRESH_RESOURCE,
     Listener<std::uint8_t, S>(this, "resource", [this](const std::uint8_t& kind, const S&) {
       if (kind != 1) return;
       if (const Corps* corps = Record()) SlgStarSLGProperty.set(corps->SLGStar);
     }));
  on(E::E_CORPS_DONATE_RSP, Listener<I>(this, "donate", [this](const I&) { refreshOwnMineral(); }));
  bare(E::E_REFRESH_PLAYER_RESOURCE, "resource", &Corps_Model::refreshOwnMineral);
  on(E::E_Player_Contribute_Change,
     Listener<I>(this, "contribution", [this](const I& value) { MyContributionProperty.set(Abbreviated(value)); }));
  on(E::E_CORPS_TAX_SUCCESS, Listener<>(this, "tax", [this] {
       if (const Corps* corps = Record()) TaxRatioProperty.set(std::to_string(corps->taxRatio));
     }));
  on(E::E_CORPS_REFRESH_ACTIVITY, Listener<I>(this, "activity", [this](const I& activity) { setActivity(activity); }));
  bare(E::E_CORPS_APPLY_REFRESH, "applicants", &Corps_Model::ShowApplyAlert);
  on(E::E_CORPS_CHECK_RSP, Listener<S, bool>(this, "check", [this](const S&, const bool&) { ShowApplyAlert(); }));
  // The order matters: refreshMyCorpsInfo sets CanEdit from the member record, which may not yet
  // show the new position, so the flags are set after it.
  on(E::E_CORPS_BUY_MASTER_POS, Listener<>(this, "master", [this] {
       refreshMyCorpsInfo();
       NoMasterProperty.set(false);
       CanEditProperty.set(true);
     }));
  // A null member is dropped here, because InitEmail would take null as a mail to everyone.
  on(E::E_OpenCorpsEmail, Listener<Member>(this, "mail", [this](const Member& member) {
       if (member) InitEmail(member);
     }));
  // Dropped when null for the same reason: ShowAllocate reads null as the whole corps.
  on(E::E_ShowCorpsAllocate, Listener<Member>(this, "allocate", [this](const Member& member) {
       if (member) ShowAllocate(member);
     }));
}

void Corps_Model::enterView() {
  closeOptions();
  // An empty id means the player has no corps, and the view leaves. An id without a record only
  // stops the refresh, so a later info reply can fill the screen.
  if (CorpsManager::corpsId.empty()) {
    m_view.NoCropsView();
    return;
  }
  const Corps* corps = Record();
  if (!corps) return;
  // Holds until a member in the master position turns up; null entries are passed over, and an
  // empty member list counts as having no master.
  bool noMaster = true;
  for (const auto& member : corps->memberList) {
    if (member && member->positionSid == CorpsPosition::MASTER) {
      noMaster = false;
      break;
    }
  }
  NoMasterProperty.set(noMaster);
  refreshCorpsInfo();
  // Index 0 means that no tab has been chosen yet. The notice tab is opened only after
  // refreshCorpsInfo, which sets the experience bar only while the index is still 0.
  if (OptionIndex() == 0) OptionNotice();
}

void Corps_Model::refreshCorpsInfo() {
  const Corps* corps = Record();
  if (!corps) return;
  RefreshCorpsMoney();
  MyCorpsNameProperty.set(plat::ui::EscapeMarkup(corps->corpsName));
  // The unsigned cast keeps a negative colour value at eight hex digits: -1 becomes FFFFFFFF, and
  // 255 becomes 000000FF.
  CorpsColorProperty.set(fmt::format("{:08X}", static_cast<std::uint32_t>(corps->CorpsColor)));
  CorpsIconProperty.set(ResourceDefine::GetCorpsIcons(corps->CorpsIconIndex));
  SlgStarSLGProperty.set(corps->SLGStar);
  CorpsExpLabelProperty.set(fmt::format("{}/{}", corps->currentExp, corps->levelUpNeedExp));
  CorpsHonorProperty.set(corps->currentHonorPoints);
  refreshCorpsPop();
  CorpsCoinProperty.set(Abbreviated(corps->StockCoin));
  TechnologyLevelProperty.set(corps->allTechLevel);
  const Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  // The bar is written only on the corps screen before a tab is chosen; at other times it keeps
  // its value, while the experience label above is always renewed. With 30 of 120 points it is set
  // to 0.25.
  if (ui && ui->currentTag == Corvane::UI::UiTag::Corps && OptionIndex() == 0) {
    // At the top level (or past it) the bar is full; never outside [0, 1].
    const float fraction = corps->levelUpNeedExp <= 0
                               ? 1.0f
                               : static_cast<float>(corps->currentExp) / static_cast<float>(corps->levelUpNeedExp);
    CorpsExpPercentProperty.set(plat::Mathf::Clamp01(fraction));
  }
  refreshMyCorpsInfo();
}

void Corps_Model::refreshMyCorpsInfo() {
  const Corps* corps = Record();
  const std::shared_ptr<CorpsMember> me = MyMember();
  CanCheckApplyProperty.set(me && me->canCheckApply());
  // Without a member record the edit right is withdrawn, but the title icon, the activity and the
  // mineral line keep their last values.
  if (me) {
    CanEditProperty.set(me->canOperation());
    TitleIconProperty.set(Player::GetMyHead());
    setActivity(me->activity);
    refreshOwnMineral();
  } else {
    CanEditProperty.set(false);
  }
  if (corps) TaxRatioProperty.set(std::to_string(corps->taxRatio));
  // Contribution belongs to the player, not to the member record, so it is shown even without one.
  if (const Player* player = Player::player.get()) MyContributionProperty.set(Abbreviated(player->Contribute()));
}

void Corps_Model::RefreshCorpsMoney() {
  const Corps* corps = Record();
  if (!corps) return;
  StockCrystalShortProperty.set(Abbreviated(corps->stockCrystal));
  StockMetalShortProperty.set(Abbreviated(corps->stockMetal));
  CorpsCoinProperty.set(Abbreviated(corps->StockCoin));
}

void Corps_Model::ShowApplyAlert() {
  const Corps* corps = Record();
  const std::shared_ptr<CorpsMember> me = MyMember();
  // Needs both a waiting applicant and the right to admit one, so members who could not act on it
  // see no alert.
  ApplyAlertProperty.set(corps && !corps->applyList.empty() && me && me->canALLOWMEMBERJOIN());
}

void Corps_Model::refreshOwnMineral() {
  const Player* player = Player::player.get();
  if (!player) return;
  // Despite the property's name this is the player's own mineral against the command centre's cap,
  // not the corps stock.
  StockMineralShortProperty.set(
      fmt::format("{}/{}", Abbreviated(player->Mine()), Abbreviated(CommandCentreMineralCap())));
}

void Corps_Model::refreshCorpsPop() {
  // The second number is fixed, whatever the corps level.
  if (const Corps* corps = Record()) CorpsPopProperty.set(fmt::format("{}/50", MemberCount(*corps)));
}

void Corps_Model::setActivity(std::int32_t activity) {
  // Activity is in hundredths: 82 becomes 0.82 and is shown as 0.8. The colour is chosen from the
  // rounded value, so it agrees with the number on screen.
  const float percent = RoundToTenths(static_cast<float>(activity) / 100.0f);
  ActivityPercentProperty.set(percent);
  ActivityColorProperty.set(CorpsManager::GetActivityColor(percent));
}

void Corps_Model::onKick(const std::string& userId) {
  // When the player is the one removed, the whole screen is left; for another member only the head
  // count changes.
  if (IsMe(userId)) {
    m_view.NoCropsView();
    return;
  }
  refreshCorpsPop();
}

void Corps_Model::onTechUpgrade() {
  if (const Corps* corps = Record()) TechnologyLevelProperty.set(corps->allTechLevel);
  // An upgrade is paid from the corps stock, so the allocation is reset against what is left, even
  // while its dialog is open.
  RefreshAllocateNum();
}

void Corps_Model::chooseTab(std::int32_t tab, bool closesOptions) {
  // Comes before the test for the same tab, so that choosing the tab already shown still closes
  // the options box.
  if (closesOptions) closeOptions();
  if (OptionIndex() == tab) return;
  // The index is stored before the view is told, so code run by ShowPanel already reads the new
  // tab.
  OptionIndex(tab);
  m_view.ShowPanel(tab);
}

void Corps_Model::Operation() {
  const std::shared_ptr<CorpsMember> me = MyMember();
  // The rights are worked out at every toggle, so the box opens with those of the current
  // position; without a member record all four are false.
  CanDistributionProperty.set(me && me->canAllocateMineral());
  CanAllMailProperty.set(me && me->positionSid == CorpsPosition::MASTER);
  CanAgreeApplyProperty.set(me && me->canALLOWMEMBERJOIN());
  CanSettingProperty.set(me &&
                         (me->positionSid == CorpsPosition::MASTER || me->positionSid == CorpsPosition::ASSISTANT));
  ShowOptionsBoxProperty.set(!ShowOptionsBoxProperty.get());
}

void Corps_Model::Distribution() {
  closeOptions();
  ShowAllocate(nullptr);
}

void Corps_Model::AllMail() {
  closeOptions();
  InitEmail(nullptr);
}

void Corps_Model::OpenApply() {
  closeOptions();
  CorpsManager::CreateApplyList();
  // Opening the list clears the alert at once; the next applicant event works it out again through
  // ShowApplyAlert.
  ApplyAlertProperty.set(false);
}

void Corps_Model::Setting() {
  closeOptions();
  if (Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance()) ui->Enter(Corvane::UI::UiTag::NoCorps, {3});
}

void Corps_Model::quitCorps() {
  const Corps* corps = Record();
  // A master may leave only as the last member; with others in the corps a new leader is needed
  // first, and the warning replaces the dialog.
  if (CorpsManager::GetMyPosition() == CorpsPosition::MASTER && corps && corps->memberList.size() > 1) {
    UITopManager::popWarning(plat::ui::Localization::Get("needNewLeader"), {}, true);
    return;
  }
  // Quitting is sent from the dialog's callback, not by this call; the screen changes when the
  // quit reply arrives.
  UITopManager::popDialog("checkQuitCorps", {}, [] { CorpsManager::sendQuitCorps(); });
}

void Corps_Model::BuyMaster() {
  // The price is put into the text before the dialog opens, and the purchase is sent only from the
  // dialog's callback.
  const std::string text =
      WithFirstArgument(plat::ui::Localization::Get("Corps_Master_Buy_Cost_Tip"), std::to_string(buyMaster));
  UITopManager::popDialog(
      text, {}, [] { CorpsManager::SendBuyMaster(); }, true);
}

void Corps_Model::GuideClick() {
  // The ship tab opens no guide.
  if (OptionIndex() == TAB_SHIP) return;
  if (Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance())
    ui->popGuide(Corvane::UI::UiTag::CorpsGuide, 1, 0);
}

void Corps_Model::ShowAllocate(const std::shared_ptr<CorpsMember>& member) {
  m_view.allocateWidgets.showSlider();
  IsAllocatingProperty.set(true);
  // Each opening starts from a reset amount and the present stock, so nothing carries over from an
  // earlier allocation.
  RefreshAllocateNum();
  // isAllocateSingle records which case was opened. In the corps case curAllocateMem keeps its
  // earlier member, so that pointer alone does not tell who receives the mineral.
  if (member) {
    AllocateNameProperty.set(plat::ui::EscapeMarkup(member->roleName));
    AllocateIconProperty.set(ResourceDefine::GetHeadWithIndex(member->iconIndex));
    CorpsPosIconProperty.set(CorpsPosition::GetTitleIcon(member->positionSid));
    isAllocateSingleProperty.set(true);
    curAllocateMem = member;
  } else if (const Corps* corps = Record()) {
    AllocateNameProperty.set(plat::ui::EscapeMarkup(corps->corpsName));
    AllocateIconProperty.set(ResourceDefine::GetCorpsIcons(corps->CorpsIconIndex));
    isAllocateSingleProperty.set(false);
    CropsNumberProperty.set(fmt::format("{} {}", MemberCount(*corps), plat::ui::Localization::Get("People")));
    AllocateAvarageProperty.set("0");
  }
  if (plat::ui::PlayTween* tween = m_view.allocateTween.get()) tween->Play(true);
}

void Corps_Model::SetAllocateMineralCount(std::int64_t value) { allocation_.set(value, StockMineral()); }

void Corps_Model::RefreshAllocateNum() {
  // The amount and the displayed maximum are both taken from the current stock and must be renewed
  // together.
  allocation_.reset(StockMineral());
  MineralAllocateMaxProperty.set(Abbreviated(StockMineral()));
}

void Corps_Model::AllocateChange() {
  allocation_.slide(StockMineral());
  RefreshAllocateAverage();
}

void Corps_Model::SliderMoved(float fraction) {
  // Only a move that allocation_ accepts changes the average; a rejected one leaves it alone.
  if (allocation_.moved(fraction, StockMineral())) RefreshAllocateAverage();
}

void Corps_Model::RefreshAllocateAverage() {
  const std::int32_t amount = AllocateMineralCountProperty.get();
  if (amount != 0) {
    const Corps* corps = Record();
    const std::int32_t members = corps ? MemberCount(*corps) : 0;
    // Whole-number division drops the rest: 100 mineral for 3 members shows 33. No corps or an
    // empty member list shows 0 instead of dividing by zero.
    AllocateAvarageProperty.set(Abbreviated(members == 0 ? 0 : amount / members));
  } else {
    AllocateAvarageProperty.set("0");
    // With an amount of 0 the slider is brought back to its start as well, so both show the same.
    allocation_.zeroSlider();
  }
}

void Corps_Model::OnFinish(bool selected, const std::string& typed) {
  // Called both when the input field gains the selection and when it loses it; the average is
  // renewed only on losing it.
  allocation_.typed(selected, typed, StockMineral());
  if (selected) return;
  // The slider's echo of the typed amount is not taken back as a move, so the
  // average follows the typed amount here.
  RefreshAllocateAverage();
}

void Corps_Model::SendAllocate() {
  const std::int32_t amount = AllocateMineralCountProperty.get();
  // Nothing is sent for 0 or less, and the dialog stays open without a warning.
  if (amount <= 0) return;
  // The stock may have fallen since the amount was chosen, so it is compared again; an amount
  // equal to the stock passes.
  if (amount > StockMineral()) {
    UITopManager::popWarning(plat::ui::Localization::Get("Corps_Mineral_Not_Enough"), {}, true);
    return;
  }
  IsAllocatingProperty.set(false);
  // The flag is tested along with the pointer, since a member from an earlier allocation may still
  // be held. The other branch sends an empty user id for the whole corps.
  if (isAllocateSingleProperty.get() && curAllocateMem) {
    CorpsManager::SendAllocate(true, amount, curAllocateMem->userId);
  } else {
    CorpsManager::SendAllocate(false, amount, "");
  }
}

void Corps_Model::InitEmail(const std::shared_ptr<CorpsMember>& member) {
  IsSendingEmailProperty.set(true);
  // A role name is player text and is escaped so that it cannot act as markup.
  ReceiverProperty.set(member ? plat::ui::EscapeMarkup(member->roleName) : plat::ui::Localization::Get("everyone_01"));
  // Set at every opening, null included, so a mail to everyone does not go to the member of an
  // earlier mail.
  curEmailMem = member;
  if (plat::ui::PlayTween* tween = m_view.emailTween.get()) tween->Play(true);
}

void Corps_Model::CancelEmail() {
  // Only the dialog flag and the receiver are reset; the typed content is left in its property.
  IsSendingEmailProperty.set(false);
  ReceiverProperty.set("");
}

void Corps_Model::SendEmail() {
  const std::string& content = EmailContentProperty.get();
  // Content that is empty or made of spaces alone is refused before anything is reset, so the
  // dialog and its receiver remain.
  if (plat::text::IsNullOrWhiteSpace(content)) {
    UITopManager::popWarning("Please_Input_EmailContent");
    return;
  }
  // Closes the dialog without waiting for a reply; curEmailMem is untouched here because the send
  // below still reads it.
  IsSendingEmailProperty.set(false);
  ReceiverProperty.set("");
  // A mail opened for one member goes to that member; "" is every member.
  CorpsManager::SeneEmail(curEmailMem ? curEmailMem->userId : std::string(), content);
}
