#pragma once
// The logger fan-out's content types.
namespace Quorvia {

// Registers QuorviaLogger, AnalyticsLogger and AttributionLogger; calling it again changes nothing.
void RegisterLoggingTypes();

} // namespace Quorvia
