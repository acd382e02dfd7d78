#pragma once
// Keeps a fixed number of pickups on the level: at its first frame it places _spawnCount pickups at
// random points of a world box, each with a random yaw, and every time one of them is taken it
// places exactly one more. Templates are used once per cycle, in a fresh random order each cycle.
// Content fields: "_templates" (pickup template assets), "_spawnCount" (int),
// "_spawnBounds" ({"center": [x, y, z], "extents": [x, y, z]}, world space; the y axis is drawn
// too, so a flat box keeps pickups on the floor).
#include <vector>

#include "engine/content/TemplateAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Bounds.h"

namespace Game {

class ItemPickupable;

class ItemPickupableSpawner final : public Engine::Component {
    ENGINE_OBJECT_TYPE(ItemPickupableSpawner, "Game.ItemPickupableSpawner", Engine::Component)
public:
    // The pickup templates, in their current (shuffled) order.
    const std::vector<Engine::Handle<Engine::TemplateAsset>>& Templates() const { return _templates; }
    // Pickups kept on the level at a time.
    int SpawnCount() const { return _spawnCount; }
    const Engine::Bounds& SpawnBounds() const { return _spawnBounds; }

    // For spawners made in code, before their first frame.
    void SetTemplates(std::vector<Engine::Handle<Engine::TemplateAsset>> templates);
    void SetSpawnCount(int count) { _spawnCount = count; }
    void SetSpawnBounds(const Engine::Bounds& bounds) { _spawnBounds = bounds; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Drops missing templates (logged), shuffles, then places _spawnCount pickups. Without any
    // template it places nothing (logged).
    void OnBegin() override;

private:
    void Spawn();
    void ItemPickupable_EventPickUp(ItemPickupable* pickup);

    std::vector<Engine::Handle<Engine::TemplateAsset>> _templates;
    int _spawnCount = 0;
    Engine::Bounds _spawnBounds;
    int _templateIndex = 0;
};

} // namespace Game
