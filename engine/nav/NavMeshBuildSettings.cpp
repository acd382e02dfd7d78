/*
 * Checks the sizes and limits of a bake and gives each its content key. Validate tests the fields
 * in the order they are declared and returns the first fault it meets. VisitFields does not call
 * Validate, so values that arrive through a visitor can be out of range until someone does.
 */
#include "engine/nav/NavMeshBuildSettings.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"

namespace Engine {

std::string NavMeshBuildSettings::Validate() const {
    // NaN compares false with everything, so without this test it would slip through each range
    // check below.
    const auto finite = [](float value) { return std::isfinite(value); };
    if (!finite(AgentRadius) || AgentRadius < 0.0f) {
        return "agentRadius must be >= 0";
    }
    if (!finite(AgentHeight) || AgentHeight <= 0.0f) {
        return "agentHeight must be > 0";
    }
    if (!finite(AgentMaxClimb) || AgentMaxClimb < 0.0f) {
        return "agentMaxClimb must be >= 0";
    }
    if (!finite(AgentMaxSlope) || AgentMaxSlope < 0.0f || AgentMaxSlope >= 90.0f) {
        return "agentMaxSlope must be in [0, 90)";
    }
    // Below a centimetre the voxel grid of any real level runs out of memory.
    if (!finite(CellSize) || CellSize < 0.01f) {
        return "cellSize must be >= 0.01";
    }
    if (!finite(CellHeight) || CellHeight < 0.01f) {
        return "cellHeight must be >= 0.01";
    }
    return {};
}

void NavMeshBuildSettings::VisitFields(FieldVisitor& visitor) {
    VisitField(visitor, "agentRadius", AgentRadius);
    VisitField(visitor, "agentHeight", AgentHeight);
    VisitField(visitor, "agentMaxClimb", AgentMaxClimb);
    VisitField(visitor, "agentMaxSlope", AgentMaxSlope);
    VisitField(visitor, "cellSize", CellSize);
    VisitField(visitor, "cellHeight", CellHeight);
}

} // namespace Engine
