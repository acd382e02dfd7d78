/*
 * Forwards the vibration to the current bridge and turns a PlatformError into a log entry; other
 * exception types still propagate.
 */
#include "engine/platform/Handheld.h"

#include "engine/log/Log.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/platform/PlatformError.h"

namespace Engine {

void Handheld::Vibrate() {
    try {
        PlatformBridge::Current().VibrateHandheld();
    } catch (const PlatformError& error) {
        Log::Exception(error, "Handheld.Vibrate");
    }
}

} // namespace Engine
