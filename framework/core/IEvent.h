#pragma once
// Marker base of every payload type carried by StaticBus.

namespace VxFramework {

struct IEvent {
    virtual ~IEvent() = default;
};

} // namespace VxFramework
