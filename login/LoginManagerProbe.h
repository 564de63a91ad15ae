#pragma once
// The real probe of a server: one non-blocking TCP connect, timed against a
// limit, and the clock it is timed by.
#include <chrono>
#include <cstdint>
#include <string>

#include "login/LoginManager.h"

namespace probe_detail {

// Resolves the host as the game connection does (a literal address as it is,
// else the first non-loopback address of the name) and connects once.
// Throws std::runtime_error when the host does not resolve or no socket can be made.
ProbeResult tcpProbe(const std::string& host, std::uint16_t port, std::chrono::milliseconds limit);

// The engine's real seconds since start; a steady clock without an engine.
double engineRealtime();

}  // namespace probe_detail
