/*
 * Each new component of this type takes over one shared handle and has its scene object marked
 * persistent; INSTANCE reads that handle.
 */
#include "publisher_sdk/core/QuorviaSdkLog.h"

#include "engine/core/Handle.h"
#include "engine/core/World.h"

namespace Quorvia {
namespace {

Engine::Handle<QuorviaSdkLog>& Instance() {
    static Engine::Handle<QuorviaSdkLog> s_instance;
    return s_instance;
}

} // namespace

QuorviaSdkLog* QuorviaSdkLog::INSTANCE() {
    return Instance().Get();
}

void QuorviaSdkLog::OnCreated() {
    Instance() = this;
    GetWorld().MarkPersistent(GetSceneObject());
}

} // namespace Quorvia
