#pragma once
// An attribution service that keeps every configuration it was started with, for tests.
#include <vector>

#include "engine/attribution/IAttributionService.h"

namespace Engine {

class RecordingAttributionService final : public IAttributionService {
public:
    // Keeps the configuration; every start is kept, a second one too.
    void Start(const AttributionConfig& config) override { _starts.push_back(config); }

    // The configurations of the starts, in order.
    const std::vector<AttributionConfig>& Starts() const { return _starts; }

private:
    std::vector<AttributionConfig> _starts;
};

} // namespace Engine
