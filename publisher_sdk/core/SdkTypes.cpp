/*
 * Connects the SDK to the engine in one call: the Install functions run first, then the types are
 * registered so that content can name them. It has to run before QuorviaSdk::InitOnStartup, which
 * skips a step that has no service yet.
 */
#include "publisher_sdk/core/SdkTypes.h"

#include "engine/core/TypeInfo.h"
#include "publisher_sdk/ads/AdsStartup.h"
#include "publisher_sdk/ads/QuorviaAppOpenManager.h"
#include "publisher_sdk/analytics/AnalyticsStartup.h"
#include "publisher_sdk/core/QuorviaConfig.h"
#include "publisher_sdk/core/QuorviaSdkLog.h"
#include "publisher_sdk/core/SceneSwitcher.h"
#include "publisher_sdk/core/SplashScene.h"
#include "publisher_sdk/eventlog/EventLogStartup.h"
#include "publisher_sdk/logging/LoggingTypes.h"
#include "publisher_sdk/prefs/EncryptSettings.h"
#include "publisher_sdk/socket/ServerLogger.h"

namespace Quorvia {

void RegisterSdkTypes() {
    InstallAdsStartup();
    InstallAnalyticsStartup();
    InstallEventLogStartup();
    RegisterLoggingTypes();
    // QuorviaLog is not in this list because InstallEventLogStartup registers it.
    Engine::TypeRegistry::Register(EncryptSettings::StaticType());
    Engine::TypeRegistry::Register(QuorviaAppOpenManager::StaticType());
    Engine::TypeRegistry::Register(QuorviaConfig::StaticType());
    Engine::TypeRegistry::Register(QuorviaSdkLog::StaticType());
    Engine::TypeRegistry::Register(SceneSwitcher::StaticType());
    Engine::TypeRegistry::Register(ServerLogger::StaticType());
    Engine::TypeRegistry::Register(SplashScene::StaticType());
}

} // namespace Quorvia
