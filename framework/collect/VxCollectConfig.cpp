/*
 * Turns a value into a number of items by interpolating between two parallel tables, and exposes
 * the asset's fields to content. The tables may differ in length, because every index is clamped
 * to the table it reads.
 */
#include "framework/collect/VxCollectConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"

namespace VxFramework {

int VxCollectConfig::GetSpawnCount(int inputCount) const {
    if (inputCount < 1 || _spawnCountInput.empty() || _spawnCountOutput.empty()) {
        return 0;
    }
    const int inputSize = static_cast<int>(_spawnCountInput.size());
    const int outputSize = static_cast<int>(_spawnCountOutput.size());
    // Finds the upper end of the segment holding the value. With thresholds 1, 10 and counts 1, 5,
    // a value of 4 gives index 1; a value above every threshold falls back to the last count's
    // index.
    const auto found = std::find_if(_spawnCountInput.begin(), _spawnCountInput.end(),
                                    [inputCount](std::int32_t threshold) { return threshold >= inputCount; });
    const int i =
        found != _spawnCountInput.end() ? static_cast<int>(found - _spawnCountInput.begin()) : outputSize - 1;
    const auto input = [&](int index) { return _spawnCountInput[std::clamp(index, 0, inputSize - 1)]; };
    const auto output = [&](int index) { return _spawnCountOutput[std::clamp(index, 0, outputSize - 1)]; };
    const float a = static_cast<float>(input(i - 1));
    const float b = static_cast<float>(input(i));
    const float c = static_cast<float>(output(i - 1));
    const float d = static_cast<float>(output(i));
    // A value at or below the first threshold gets here, since index -1 clamps to 0 and both ends
    // are the same. It shows the first count, and the division below never sees a zero width.
    if (a >= b) {
        return static_cast<int>(d);
    }
    // For the value 4 above, t is 3/9 and the result 1 + 4 * 0.33 = 2.33, so 2 items. A value of
    // 20 is clamped to t = 1 and shows 5.
    const float t = std::clamp((static_cast<float>(inputCount) - a) / (b - a), 0.0f, 1.0f);
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<int>(std::nearbyint(c + (d - c) * t));
}

void VxCollectConfig::VisitFields(Engine::FieldVisitor& visitor) {
    Asset::VisitFields(visitor);
    Engine::VisitField(visitor, "_spawnTemplate", _spawnTemplate);
    Engine::VisitField(visitor, "_spawnDuration", _spawnDuration);
    Engine::VisitField(visitor, "_spawnSamplePositions", _spawnSamplePositions);
    Engine::VisitField(visitor, "_spawnSampleCount", _spawnSampleCount);
    Engine::VisitField(visitor, "_spawnSampleRadius", _spawnSampleRadius);
    Engine::VisitField(visitor, "_spawnCountInput", _spawnCountInput);
    Engine::VisitField(visitor, "_spawnCountOutput", _spawnCountOutput);
    Engine::VisitField(visitor, "_steps", _steps);
}

} // namespace VxFramework
