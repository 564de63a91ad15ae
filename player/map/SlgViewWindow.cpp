// The view window: the cells under the two viewport corners, sent to the
// server as a centre and a half-size whenever a corner cell changes, at most
// once per 0.5 s of the monotonic timer clock (so setting the wall clock back
// cannot stop the window).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/timer/TimerClock.h"
#include "net/ProtoBody.h"
#include "player/GameRequests.h"
#include "player/map/MapView.h"
#include "player/map/SlgManager.h"
#include "player/production/SaturatedSum.h"
#include "proto/SlgClient.pb.h"

namespace {
constexpr float kWindowInterval = 0.5f;
}  // namespace

GridPostion SlgManager::GetGridPos(float x, float y) const {
  MapView* view = mapView().For("GridAtViewport");
  return view ? view->GridAtViewport(x, y) : GridPostion(0, 0);
}

void SlgManager::UpdateCamPos() {
  m_minGrid = GetGridPos(m_minPos[0], m_minPos[1]);
  m_maxGrid = GetGridPos(m_maxPos[0], m_maxPos[1]);
}

void SlgManager::UpdateGridInfo() {
  const GridPostion low = GetGridPos(m_minPos[0], m_minPos[1]);
  const GridPostion high = GetGridPos(m_maxPos[0], m_maxPos[1]);
  if (low.Equal(m_minGrid) && high.Equal(m_maxGrid)) return;
  const float now = timerNow();
  if (now - lastRefreshTime <= kWindowInterval) return;
  lastRefreshTime = now;
  m_minGrid = low;
  m_maxGrid = high;
  SendRefreshMap();
}

void SlgManager::SendRefreshMap() {
  const std::int64_t dx = std::int64_t{m_maxGrid.m_x} - m_minGrid.m_x;
  const std::int64_t dy = std::int64_t{m_maxGrid.m_y} - m_minGrid.m_y;
  Proto::CLIENT_LOGIC_PLAYER_MOVE message;
  message.set_x(ClampToInt32((std::int64_t{m_maxGrid.m_x} + m_minGrid.m_x) / 2));
  message.set_y(ClampToInt32((std::int64_t{m_maxGrid.m_y} + m_minGrid.m_y) / 2));
  message.set_socpe_version(ClampToInt32(static_cast<std::int64_t>(std::ceil(0.5 * static_cast<double>(std::max(dx, dy))))));
  SendGameRequest(5500, 3, false, [&message](Corvane::Net::ByteBuffer& b) { Corvane::Net::ProtoBody::write(b, message); });
}
