#pragma once
// The corps member tab, in its least form: shown and hidden by the corps main
// screen, its values still to come.
#include "social/corps/CorpsTabPanel.h"

class CorpsMemberPanel : public CorpsTabPanel {
 public:
  CorpsMemberPanel() = default;
  CorpsMemberPanel(const CorpsMemberPanel& other) : CorpsTabPanel(other) {}
};
