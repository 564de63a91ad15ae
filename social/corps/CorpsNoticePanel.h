#pragma once
// The corps notice tab, in its least form: shown and hidden by the corps main
// screen, its values still to come.
#include "social/corps/CorpsTabPanel.h"

class CorpsNoticePanel : public CorpsTabPanel {
 public:
  CorpsNoticePanel() = default;
  CorpsNoticePanel(const CorpsNoticePanel& other) : CorpsTabPanel(other) {}
};
