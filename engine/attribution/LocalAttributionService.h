#pragma once
// The attribution service of a desktop build: nothing to attribute, so a start is only noted, in the
// engine log unless the configuration suppresses the service's logging. A second start is ignored.
#include "engine/attribution/IAttributionService.h"

namespace Engine {

class LocalAttributionService final : public IAttributionService {
public:
    void Start(const AttributionConfig& config) override;

    // True once started.
    bool IsStarted() const { return _started; }

private:
    bool _started = false;
};

} // namespace Engine
