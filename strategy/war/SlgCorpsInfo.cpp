/*
 * Turns one corps log entry into bound values once, in the constructor; nothing here updates them
 * later.
 */
#include "strategy/war/SlgCorpsInfo.h"

#include "core/tools/DateTexts.h"
#include "platform/ui/Markup.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/war/WarReportTexts.h"

SlgCorpsInfo::SlgCorpsInfo(const Proto::SlgCorpsData& entry) {
  registerProperty("IconIndex", IconIndexProperty);
  registerProperty("Pos", PosProperty);
  registerProperty("Time", TimeProperty);
  registerProperty("State", StateProperty);
  IconIndexProperty.set(entry.type());
  PosProperty.set(war_report::CellText(entry.x(), entry.y()));
  TimeProperty.set(DateTexts::UnixToDatetimeWithoutYear(entry.time()));
  // Escaping keeps markup characters in the text from being read as formatting.
  StateProperty.set(plat::ui::EscapeMarkup(entry.content()));
}
