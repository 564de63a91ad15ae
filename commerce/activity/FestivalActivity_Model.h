#pragma once
// The activities screen's model (panel FestivalActivity, 78): the left list of
// the activities manager's festival entries, the bookmarks of the selected
// entry (sub-types, adverts or notices), and one of its pages: task or exchange
// rows refreshed in place, the advert picture, the notice text, or the
// blueprint-customize page. Selections are remembered by index across
// refreshes (and across a hide, unless the screen is entered from the main
// screen). The remembered items hold their entries (shared), so an entry the
// manager dropped stays valid until the next refresh finds its index again.
// Listeners are on only while the screen shows. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commerce/activity/ActivityCells.h"
#include "commerce/activity/TaskItem.h"
#include "core/Messenger.h"
#include "core/tables/rows/Units.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "ui/cells/PassCells.h"
#include "ui/shell/UIModel.h"

class FestivalActivity_Model : public Corvane::UI::UIModel {
 public:
  // TypeIndex of an entry without bookmarks (other than kind 6).
  static constexpr std::int32_t kEmptyPage = 10;
  // The top area's colours: the new-year page's and every other's.
  static constexpr const char* kNewYearPicture = "SK_newyear_bg";
  static constexpr const char* kNewYearBgColor = "C2000032";
  static constexpr const char* kPlainBgColor = "444A5C32";
  static constexpr const char* kPlainLineColor = "DCDCDC";
  static constexpr const char* kNotReceivableColor = "#434343";

  // What the model asks of its view; empty: nothing happens.
  struct ViewHooks {
    // The task list's and the notice's scroll views back to their start.
    std::function<void()> resetScroll;
    // A picture from the application's resources on the task or notice page.
    std::function<void(const std::string& path)> showActivityTexture, showNoticeTexture;
    // Fetches the advert picture at the address (ShowUrlImage).
    std::function<void(const std::string& url)> showUrlImage;
  };
  // What the screen asks of the libraries above it.
  struct Hooks {
    // Drops a queued activities pop-up from the main screen's queue.
    std::function<void()> removeActivityPage;
  };
  static inline Hooks hooks;

  FestivalActivity_Model();
  ViewHooks viewHooks;

  plat::bind::Property<std::int32_t> TypeIndexProperty{0};
  plat::bind::Property<std::string> TitleProperty, DescribeProperty, BgColorProperty, LineColorProperty;
  plat::bind::Property<std::string> AdvertTitleProperty, NoticeTitleProperty, NoticeContextProperty;
  plat::bind::Property<std::string> BlueMapCustomizeContextProperty, BlueMapCustomizeTimeProperty;
  plat::bind::Property<std::string> BlueMapCustomizeProgressLabelProperty;
  plat::bind::Property<float> BlueMapCustomizeProgressProperty{0};
  plat::bind::Property<std::string> BlueMapCustomizeRecieveLabelProperty, BlueMapCustomizeRecieveColorProperty;
  plat::bind::Property<bool> ChoosedShipProperty{false};
  plat::bind::Property<std::string> BlueMapCustomizeShipNameProperty, BlueMapCustomizeShipIconProperty;

  plat::bind::ObservableList<ActivityItem> ActivityList;
  plat::bind::ObservableList<BookmarkItem> BookmarkList;
  plat::bind::ObservableList<TaskItem> TaskList;

  const std::shared_ptr<ActivityItem>& lastActivitySelecte() const { return lastActivity_; }
  const std::shared_ptr<BookmarkItem>& lastSubTypeSelecte() const { return lastSubType_; }
  // Setting one switches the old item's toggle off and the new one's on; the
  // entry also sets TypeIndex to its kind. None only switches the old one off.
  void lastActivitySelecte(std::shared_ptr<ActivityItem> item);
  void lastSubTypeSelecte(std::shared_ptr<BookmarkItem> item);
  std::shared_ptr<Ship> blueMapCustomizeShip;

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }

  void RefreshAllPage();
  void RefreshSel();
  void RefreshAllActivityList();
  void SetSeletActForIndex(std::int32_t index);
  void SetSelectSubForIndex(std::int32_t index);
  void Select_Left_Activity(const std::shared_ptr<ActivityItem>& item);
  void SetSelectActivity(const std::shared_ptr<ActivityItem>& item);
  void SelectSubtype(const std::shared_ptr<BookmarkItem>& bookmark);
  void SetSelectSubType(const std::shared_ptr<BookmarkItem>& bookmark);
  void RefreshMainPage(const ActivityInfoItem& entry);
  void RefreshSubtypeList(const ActivityInfoItem& entry);
  void RefreshTopInfo(const Proto::ActivitySubType& subType);
  void RefreshTaskList();
  void RefreshAdvert(const Proto::Advert& advert);
  void RefreshNotice(const Proto::Notice& notice);
  void RefreshBlueMapCustomize(const ActivityInfoItem& entry);
  void ChooseBlueMapCustomizeShip(std::shared_ptr<Ship> ship);
  void RefreshActAlert();
  void RefreshSubTypeAlert();

  // Commands.
  void ChangeBlueMapCustomizeShip();
  void RecieveBlueMap();
  void GetIntoUrl();

  // "a/b" with two integers as a / b within [0, 1]; anything else (b = 0
  // included) 0.
  static float ProgressValue(const std::string& progress);
  // Whether a row's sub-tab text, trimmed, is the decimal text of the index.
  static bool BelongsTo(const std::string& subType, std::int32_t index);
  // Whether GetIntoUrl opens the text in the browser: it starts with
  // "https://", has a host and holds no blanks or control characters.
  static bool OpensInBrowser(const std::string& url);

 private:
  void OnSelectActivity();
  void OnSelectSubType();
  void selectFirstActivity();
  void selectFirstBookmark();
  // The remembered entry's record, or none.
  const ActivityInfoItem* entry() const;
  const ActivityInfoItem* customizeEntry() const;

  std::shared_ptr<ActivityItem> lastActivity_;
  std::shared_ptr<BookmarkItem> lastSubType_;
  std::vector<Messenger::Subscription> subscriptions_;
};
