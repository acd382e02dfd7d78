/*
 * Copies whichever template the source holds; an asset with a non-zero id wins, as in GetId.
 */
#include "framework/pool/PoolTemplateSource.h"

#include "engine/content/Instantiate.h"

namespace VxFramework {

Engine::SceneObject& PoolTemplateSource::Instantiate() const {
    if (_asset.GetId() != 0) {
        return Engine::Instantiate(*_asset);
    }
    return Engine::Instantiate(*_object);
}

} // namespace VxFramework
