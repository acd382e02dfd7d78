/*
 * Registers the event-log client's type and installs the step that creates the client when the SDK
 * start-up reaches it.
 */
#include "publisher_sdk/eventlog/EventLogStartup.h"

#include "engine/core/TypeInfo.h"
#include "publisher_sdk/core/QuorviaSdk.h"
#include "publisher_sdk/eventlog/QuorviaLog.h"

namespace Quorvia {

void InstallEventLogStartup() {
    Engine::TypeRegistry::Register(QuorviaLog::StaticType());
    QuorviaSdk::SetStartupStep(SdkStartupStep::EventLog, [] { QuorviaLog::Init(); });
}

} // namespace Quorvia
