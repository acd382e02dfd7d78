#pragma once
// The SDK's banner and rectangle positions are the ad-mediation service's own, passed on unchanged.
#include "engine/ads/AdsViewPosition.h"

namespace Quorvia {

using Engine::AdsViewPosition;

} // namespace Quorvia
