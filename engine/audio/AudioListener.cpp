/*
 * Enters the listener in its world's AudioService while active; activation makes the service if
 * needed, whereas deactivation and the query only look for an existing one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioService.h"

namespace Engine {

bool AudioListener::IsActiveListener() const {
    const AudioService* service = AudioService::Find(GetWorld());
    return service != nullptr && service->GetActiveListener() == this;
}

void AudioListener::OnActivate() {
    AudioService::Of(GetWorld()).AddListener(*this);
}

void AudioListener::OnDeactivate() {
    if (AudioService* service = AudioService::Find(GetWorld())) {
        service->RemoveListener(*this);
    }
}

} // namespace Engine
