#pragma once
// How one kind of collect burst looks: the item template, how many items a value shows, where they
// spring out to and the steps of their flight. A designer-made asset, e.g.
// {"type": "VxFramework.Collect.VxCollectConfig", "fields": {"_spawnTemplate": {"asset": "ui/CoinItem"},
// "_spawnSamplePositions": [[0, 40, 0]], "_spawnCountInput": [1, 10], "_spawnCountOutput": [1, 5],
// "_steps": [{"_kind": "ActionMove", "_journey": "Return", "_duration": 0.4}]}}.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/content/Asset.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/Handle.h"
#include "framework/collect/VxCollectStep.h"
#include "framework/pool/PoolTemplateSource.h"

namespace VxFramework {

class VxCollectConfig final : public Engine::Asset {
    ENGINE_OBJECT_TYPE(VxCollectConfig, "VxFramework.Collect.VxCollectConfig", Engine::Asset)
public:
    VxCollectConfig() = default;

    // The item template (null when unset or gone).
    PoolTemplateSource GetSpawnTemplate() const { return PoolTemplateSource(_spawnTemplate); }
    // Seconds over which a burst's items appear.
    float GetSpawnDuration() const { return _spawnDuration; }
    // Local offsets around the burst's centre, used in order and cyclically.
    const std::vector<glm::vec3>& GetSpawnPositions() const { return _spawnSamplePositions; }
    // Design-time radius for generating the sample positions.
    float GetSpawnSampleRadius() const { return _spawnSampleRadius; }
    // Value thresholds, ascending.
    const std::vector<std::int32_t>& GetSpawnCountInput() const { return _spawnCountInput; }
    // Item counts at those thresholds.
    const std::vector<std::int32_t>& GetSpawnCountOutput() const { return _spawnCountOutput; }
    // The flight of one item.
    std::vector<VxCollectStep>& GetSteps() { return _steps; }

    // Items shown for a value: piecewise-linear over the tables, rounded half to even; 0 for a value
    // below 1 or an empty table.
    int GetSpawnCount(int inputCount) const;

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::TemplateAsset> _spawnTemplate;
    float _spawnDuration = 0.5f;
    std::vector<glm::vec3> _spawnSamplePositions;
    std::int32_t _spawnSampleCount = 10;
    float _spawnSampleRadius = 100.0f;
    std::vector<std::int32_t> _spawnCountInput;
    std::vector<std::int32_t> _spawnCountOutput;
    std::vector<VxCollectStep> _steps;
};

} // namespace VxFramework
