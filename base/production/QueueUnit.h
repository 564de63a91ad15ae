#pragma once
// One unit queued locally by a production screen's tap or hold, ahead of the reply.
#include <cstdint>

class ProducePipeline;

// The queue's entry of the type (or a new one with the per-unit seconds) gets one
// unit more and its total seconds (saturated), and goes to the queue's AddBuildData.
void QueueOneUnit(ProducePipeline& queue, std::int8_t type, std::int32_t perUnit);
