#pragma once
// Installs the station economy: the factories of the building service, the worker
// pool and the turret and guard services (with their snapshot sections). Before the
// managers are made. Idempotent.
#include <cstdint>
#include <memory>

class TimeEvent;

void InstallBase();

// The base's part of what the player model asks of the features (PlayerFeatures),
// which the client's implementation hands on.
// The snapshot's workers: their total, all available, and whether the extra one was bought.
void SetSnapshotWorkers(std::int8_t total, bool extraBought);
// A worker-bound job read takes its worker and, for buildings and research, gets its
// completion action.
void OccupyWorkerJob(const std::shared_ptr<TimeEvent>& job);
// The colonize factory's model of the ship in production (0: none), while it shows.
void RefreshColonizeFactoryModel(std::int16_t shipSid);
