#pragma once

namespace Engine {

// Which clock a delay counts: Scaled stands still while the time scale is 0, Unscaled always runs.
enum class DelayType { Scaled, Unscaled };

} // namespace Engine
