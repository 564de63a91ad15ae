/*
 * Carries one player report from opening to confirmation. show subscribes to the answer event and
 * fills the page, Report passes the chosen reason to the hooks, and Report_Other_RSP shows the
 * answer and closes.
 */
#include "ui/popups/ReportPopup.h"

#include "platform/ui/Localization.h"

bool POP_Report_Model::onPanel(const char* tag) const { return hooks_.currentPanel && hooks_.currentPanel() == tag; }

void POP_Report_Model::show(const std::vector<std::string>& args) {
  // Dropped first because the assignment below adds the new listener before it releases the old
  // one; without this, both would be registered for a moment.
  answer_.reset();
  answer_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_Report_Other_RSP,
      Listener<std::string>(this, "Report_Other_RSP", [this](const std::string& text) { Report_Other_RSP(text); })));
  if (args.size() > 1) ShowPage(args[0], args[1]);
}

void POP_Report_Model::hide() { answer_.reset(); }

void POP_Report_Model::ShowPage(const std::string& userId, const std::string& userName) {
  // UserId holds the name for display; m_userid holds the id that Report sends.
  UserId = userName;
  m_userid = userId;
  SelectReportType = 0;
  // In match mode SelectOneReason picks Type_Four: on Matching3v3Result the first reason is sent
  // as type 4 with normalType and an empty war id.
  m_reportType = onPanel("Matching3v3Result") || onPanel("GalaxyBattle_View") ? ReportType_Match : ReportType_Normal;
  reasonOne =
      plat::ui::Localization::Get(m_reportType == ReportType_Match ? "Report_Reaosn_Four" : "Report_Reaosn_One");
  reasonTwo = plat::ui::Localization::Get("Report_Reaosn_Two");
  reasonThree = plat::ui::Localization::Get("Report_Reaosn_Three");
}

void POP_Report_Model::Report() {
  if (SelectReportType == 0) {
    if (hooks_.popWarning) hooks_.popWarning("Report_Type_Not_Null");
    return;
  }
  if (!hooks_.reportOther) return;
  if (onPanel("GalaxyBattle_View")) {
    hooks_.reportOther(m_userid, SelectReportType, campType, hooks_.galaxyWarId ? hooks_.galaxyWarId() : "");
  } else {
    hooks_.reportOther(m_userid, SelectReportType, normalType, "");
  }
}

void POP_Report_Model::Report_Other_RSP(const std::string& text) {
  if (hooks_.popSuccess) hooks_.popSuccess(text);
  Close();
}

void POP_Report_Model::Close() {
  hide();
  // Last, since this hook may destroy the object that owns the model.
  if (hooks_.exitPage) hooks_.exitPage();
}
