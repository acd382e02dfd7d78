#pragma once
// Installs the attribution and analytics start-up into the SDK's start-up sequence.
namespace Quorvia {

// Sets the Attribution and Analytics start-up steps; calling it again changes nothing.
void InstallAnalyticsStartup();

} // namespace Quorvia
