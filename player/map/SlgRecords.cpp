#include "player/map/SlgRecords.h"

#include "player/map/MapView.h"
#include "player/map/NetEventListner.h"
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

namespace {

Corvane::Net::NetEventListner* listener() { return Corvane::Net::NetEventListner::Instance(); }


using Corvane::Net::NetEventListner;

// Lists the record's OnUpdate on one of the listener's tick lists, once; a record no
// shared_ptr holds cannot be listed (the list holds its owners weakly).
template <class Record>
void subscribe(Record& record, plat::TickList NetEventListner::*list, bool& subscribed) {
  if (subscribed) return;
  NetEventListner* clock = listener();
  const std::shared_ptr<Record> self = record.weak_from_this().lock();
  if (!clock || !self) return;
  (clock->*list).Add<&Record::OnUpdate>(self);
  subscribed = true;
}

template <class Record>
void unsubscribe(Record& record, plat::TickList NetEventListner::*list, bool& subscribed) {
  if (!subscribed) return;
  subscribed = false;
  if (NetEventListner* clock = listener()) (clock->*list).Remove<&Record::OnUpdate>(&record);
}

// Whether the model holds this very record at its cell.
template <class Record>
bool heldByModel(const Slg::KeyMap<Record>& records, const Record& record) {
  const std::shared_ptr<Record>* held = records.find(record.key());
  return held && held->get() == &record;
}

}  // namespace

void StarGate::remainTime(float value) {
  const float before = time;
  time = value;
  if (before <= 0.0f) Subscribe();
}

void StarGate::StartTicking() {
  if (time > 0.0f) Subscribe();
}

void StarGate::Subscribe() { subscribe(*this, &NetEventListner::StarGateUpdate, subscribed_); }

void StarGate::Unsubscribe() { unsubscribe(*this, &NetEventListner::StarGateUpdate, subscribed_); }

void StarGate::OnUpdate(float step) {
  if (time > 0.0f) time -= step;
  if (time > 0.0f) return;
  // The finish may drop the model's reference, the last one.
  const std::shared_ptr<StarGate> self = weak_from_this().lock();
  // Looked at only now, not each step: a gate the model dropped usually went with it.
  if (!heldByModel(Slg::instance().slgStargate, *this)) {
    Unsubscribe();
    return;
  }
  MapView* view = mapView().For("StargateFinish");
  if (view && view->StargateFinish(x, y)) Unsubscribe();
}

std::int32_t StarGate::key() const { return GridPostion::KeyOf(x, y); }

void Radar::StartTicking() {
  if (remainTime > 0.0f) Subscribe();
}

void Radar::Subscribe() { subscribe(*this, &NetEventListner::RadarUpdate, subscribed_); }

void Radar::Unsubscribe() { unsubscribe(*this, &NetEventListner::RadarUpdate, subscribed_); }

void Radar::OnUpdate(float step) {
  remainTime -= step;
  if (remainTime <= 0.0f) OnFinish();
}

void Radar::OnFinish() {
  // The model may hold the last reference: erasing it must not end the radar here.
  const std::shared_ptr<Radar> self = weak_from_this().lock();
  Unsubscribe();
  Slg& model = Slg::instance();
  if (heldByModel(model.SlgRadar, *this)) model.SlgRadar.erase(key());
  if (MapView* view = mapView().For("EndRadar")) view->EndRadar(x, y);
}

std::int32_t Radar::key() const { return GridPostion::KeyOf(x, y); }
