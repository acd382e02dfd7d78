#pragma once
// Wires the event-log client into the SDK: registers its type and installs its start-up step.
namespace Quorvia {

// Registers QuorviaLog and makes the SDK start-up's event-log step call QuorviaLog::Init().
void InstallEventLogStartup();

} // namespace Quorvia
