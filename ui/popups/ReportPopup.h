#pragma once
// The report pop-up's model: the reported player, the reason list shown (the
// match list on the 3v3 result and the galaxy battle) and the confirmation.
// It listens for the server's answer only while shown. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Messenger.h"

struct ReportPopupHooks {
  std::function<std::string()> currentPanel;                    // the panel tag's name
  std::function<std::string()> galaxyWarId;
  std::function<void(const std::string& key)> popWarning;
  std::function<void(const std::string& text)> popSuccess;
  std::function<void(const std::string& userId, std::int8_t type, std::int32_t warType, const std::string& warId)>
      reportOther;
  std::function<void()> exitPage;  // hides and destroys the pop-up
};

class POP_Report_Model {
 public:
  static constexpr int ReportType_Normal = 1;
  static constexpr int ReportType_Match = 2;
  static constexpr std::int8_t Type_One = 1, Type_Two = 2, Type_Three = 3, Type_Four = 4;
  static constexpr std::int32_t normalType = 1, campType = 2;

  explicit POP_Report_Model(ReportPopupHooks hooks) : hooks_(std::move(hooks)) {}

  // The view's show and hide: a second show keeps one subscription.
  void show(const std::vector<std::string>& args);
  void hide();

  void ShowPage(const std::string& userId, const std::string& userName);
  void SelectOneReason() { SelectReportType = m_reportType == ReportType_Match ? Type_Four : Type_One; }
  void SelectTwoReason() { SelectReportType = Type_Two; }
  void SelectThreeReason() { SelectReportType = Type_Three; }
  void Report();
  void Report_Other_RSP(const std::string& text);
  void Close();

  int m_reportType = ReportType_Normal;
  std::string m_userid;
  std::string reasonOne, reasonTwo, reasonThree;
  std::string UserId;
  std::int8_t SelectReportType = 0;

 private:
  bool onPanel(const char* tag) const;

  ReportPopupHooks hooks_;
  Messenger::Subscription answer_;
};
