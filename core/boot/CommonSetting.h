#pragma once
// The settings object of the "login" scene: tuning values and server lists,
// set with the scene (the defaults below hold until the scene's builder sets
// its own). The first copy to wake becomes Ins(), is kept across scene changes
// and attaches the error reporter to its object; a copy that wakes while one
// is live destroys its whole object. Other subsystems read the values through
// Ins(); this class only holds them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

class CommonSetting : public plat::Behaviour {
 public:
  // The live settings object, or null.
  static CommonSetting* Ins();
  // The live settings object, or the defaults below while none is live (battle code
  // read without a login scene, as in tests and tools).
  static const CommonSetting& Tuning();

  void Awake() override;

  // Certify server addresses ("host:port") probed by the domestic login, and
  // by the overseas login. The defaults are stand-ins of the deployment's lists.
  std::vector<std::string> 服务器地址{"certify-1.example.net:18880", "certify-2.example.net:18880",
                                     "certify-3.example.net:18880", "certify-4.example.net:18880",
                                     "certify-5.example.net:18880", "certify-6.example.net:18880"};
  std::vector<std::string> 海外版服务器地址{"certify-os-1.example.net:18880", "certify-os-2.example.net:18880",
                                           "certify-os-3.example.net:18880", "certify-os-4.example.net:18880"};
  // Telemetry endpoints (hosts of the report servers, their UDP ports) and the
  // what-is-my-address service. An empty host or address: that report or
  // lookup is not made.
  std::string errorReportHost;
  std::string touchEventHost;
  std::string overseasReportHost;
  std::uint16_t errorReportPort = 6060;
  std::uint16_t overseasErrorPort = 13000;
  std::uint16_t overseasInfoPort = 13001;
  std::uint16_t touchEventPort = 6262;
  std::string publicAddressUrl;
  // The support contact address the mailbox copies for the player.
  std::string supportMail = "support@example.net";
  // Package identifiers of the main and of the store edition, which the host's
  // package answer is compared with to offer the share targets, and the maker's
  // web address that every share carries. Stand-ins of the deployment's values.
  std::string mainEditionId = "net.example.client";
  std::string storeEditionId = "net.example.client.store";
  std::string shareLink = "https://www.example.net/";
  // E-mail login build; debug login is its negation. While the connection is
  // down in "login", a send reconnects to the certify server only when set.
  bool 邮箱登录 = false;
  // Overseas edition (read by the error reporter).
  bool 海外版本 = false;
  // The login code starts in "EN" when set, else in "CN".
  bool 英文 = true;
  // Log the ids of every request sent and reply received.
  bool 打印protocol命令字 = false;
  float 跃迁速度 = 15.0f;                     // ship jump speed
  float 跃迁距离 = 12.0f;                     // jump distance of arriving ships
  float 移动速率系数 = 1.0f;                  // factor on ship movement speed
  float 旋转速率系数 = 1.0f;                  // factor on ship turning speed
  float 飞机分散边距 = 0.1f;                  // margin of the push that separates touching ships
  float 飞机飞散强度 = 1.0f;                  // strength of that push
  float 战术武器读条时间 = 1.0f;              // casting time of a tactical weapon
  float 战术武器选取目标范围 = 0.01f;         // radius for picking a tactical weapon's target
  float 战术武器与集火的间隔 = 0.5f;          // interval between a tactical weapon and focus fire
  float 轰炸机徘徊范围 = 3.0f;                // bomber loiter radius
  float 轰炸机巡航范围 = 1.5f;                // bomber cruise radius
  float 航母小飞机徘徊范围 = 0.5f;            // loiter radius of a carrier's small craft
  float 轰炸机导弹距离目标点爆炸距离 = 0.05f;  // distance from its target point at which a bomber's missile explodes
  float 轰炸机轰炸范围 = 0.5f;                // bomber bombing spread
  float 轰炸机轰炸范围_殖民舰 = 0.1f;         // bomber bombing spread against a colonize ship
  float 轰炸机起始高度 = 0.5f;                // bomber start height
  float 舰炮绕X轴旋转最小角度 = -5.0f;        // lowest gun elevation about the X axis
  std::int32_t 战斗对象池上限 = 250;          // cap of the battle object pool
  float 维修船转向速度 = 200.0f;              // turning speed of the repair ship
  float 无畏延时目标 = 0.5f;                  // target delay of the dreadnought's missile
  float 折射激光角度 = 75.0f;                 // angle within which the refracted laser picks its next target
  float 球分裂距离 = 0.5f;                    // split distance of the sphere ship
  float 蚊飞行时间 = 0.5f;                    // flight time of small craft
  float 蚊间距 = 0.3f;                        // spacing of small craft
  float 星舰加速 = 9.0f;                      // acceleration of the piloted flagship
  float 星舰减速延时 = 1.5f;                  // deceleration delay of the piloted flagship
  float _3DTouch触发力 = 4.0f;                // pressure-touch force that triggers the flagship's slider
  float 没有目标停止距离 = 2.0f;              // stop distance when there is no target
  float 治疗舰攻击停止距离 = 2.0f;            // healing ship's stop distance to its target
  float 治疗舰停止治疗百分比 = 1.0f;          // hit-point fraction at which a healing ship stops healing
  float 治疗舰开始治疗百分比 = 0.9f;          // hit-point fraction below which a healing ship starts healing
  float 殖民舰对冲飞行速度 = 0.02f;           // charge flight speed of a colonize ship
  float 殖民舰飞停距中心点距离 = 3.0f;        // colonize ship's stop distance from the centre
  std::int32_t 殖民舰开始距中心点距离 = 10;   // colonize ship's start distance from the centre
  std::int32_t 登录提示总数量 = 23;           // number of login tips the login screen cycles through
  float 舰队部署距离顶部距离 = 0.45f;         // distance of the fleet deployment area from the top
  float 连续造船时间间隔 = 0.5f;              // interval of continuous building
  float 连续造船延迟时间 = 0.5f;              // delay before continuous building starts
  float 自动登录间隔 = 5.0f;                  // auto-login interval
  std::int32_t 军团战可视范围外圈 = 3;        // outer ring of the visible range in the corps war
  float 摄像机角度 = 70.0f;                   // camera angle
  float SLG舰船下降动画速度 = 2.0f;           // descent animation speed of ships on the strategic map
  std::int32_t 碰撞检测数量 = 32;             // candidates the ships' separation box query tests at most
};

// A scene component with no behaviour of its own.
class QuickStartFinalizer : public plat::Behaviour {};
