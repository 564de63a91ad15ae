#include "player/map/SlgRecords.h"

#include "player/map/Slg.h"
#include "proto/SlgClient.pb.h"

OpponetCorp::OpponetCorp(const Proto::SlgCorps& corps)
    : uid(corps.corps_id()),
      corpsName(corps.corps_name()),
      stars(corps.stars()),
      iconIndex(static_cast<std::uint8_t>(corps.corps_icon())),
      iconColor(corps.corps_index()),
      allRankScore(corps.score()),
      rank(corps.rank()),
      baseX(corps.x()),
      baseY(corps.y()) {}

Fortress::Fortress(const Proto::SlgGrid& cell)
    : uid(cell.fortress_uid()), sid(static_cast<std::int16_t>(cell.sid())), x(cell.x()), y(cell.y()), corpsId(cell.corps_id()) {}

StarGate::StarGate(const Proto::SlgGrid& cell)
    : x(cell.x()), y(cell.y()), corpsId(cell.corps_id()), time(static_cast<float>(cell.remain_time())) {}

StarGate::StarGate(const Proto::LOGIC_CLIENT_CREATE_CORPS_STARGATE& created)
    : time(static_cast<float>(created.remain_time())) {
  if (std::shared_ptr<Proto::SlgGrid> cell = Slg::instance().GetGridData(created.x(), created.y())) {
    x = cell->x();
    y = cell->y();
    corpsId = cell->corps_id();
  }
}

Radar::Radar(const Proto::SlgRadar& radar)
    : x(radar.x()), y(radar.y()), remainTime(static_cast<float>(radar.remain_time())) {}
