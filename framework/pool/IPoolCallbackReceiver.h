#pragma once
// Implemented by components of pooled objects that want to hear when their object is taken from its
// pool and given back (PoolTemplateShared, PoolCallbackHelper).
namespace VxFramework {

class IPoolCallbackReceiver {
public:
    virtual ~IPoolCallbackReceiver() = default;
    // The object was taken: it is active and recorded, before any re-parenting or placement.
    virtual void OnGet() = 0;
    // The object was given back: it is inactive and parked; its record is removed after this.
    virtual void OnRelease() = 0;
};

} // namespace VxFramework
