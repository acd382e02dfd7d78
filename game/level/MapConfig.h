#pragma once
// The designer-made settings of one map: its list pictures and title, the templates its phases are
// built from, its music and the bots' item interval. Read-only at run time.
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/content/Asset.h"
#include "engine/core/Handle.h"
#include "framework/audio/AudioConfig.h"

namespace Engine {
class Sprite;
}

namespace Game {

class MapConfig final : public Engine::Asset {
    ENGINE_OBJECT_TYPE(MapConfig, "Game.MapConfig", Engine::Asset)
public:
    MapConfig();
    ~MapConfig() override;

    // Display title (map list, win view).
    const std::string& Title() const { return _title; }
    // Map-list picture; may be null.
    Engine::Sprite* MapThumbnail() const { return _mapThumbnail.Get(); }
    // Frame picture of the map-list item; may be null.
    Engine::Sprite* MapFrame() const { return _mapFrame.Get(); }
    // Title picture of the map-list item; may be null.
    Engine::Sprite* MapTitle() const { return _mapTitle.Get(); }
    // Phase-1 map template, instantiated by MapGenerator; may have no path.
    const Engine::AssetReference& MapTemplate() const { return _mapTemplate; }
    // Phase-2 map template, instantiated by MapGeneratorPhase2; may have no path.
    const Engine::AssetReference& MapPhase2Template() const { return _mapPhase2Template; }
    // Boss portrait on the teacher's anger bar and the rage boss's health bar; may be null.
    Engine::Sprite* BossIcon() const { return _bossIcon.Get(); }
    // Teacher boss template; may have no path.
    const Engine::AssetReference& BossTemplate() const { return _bossTemplate; }
    // Rage boss template; may have no path.
    const Engine::AssetReference& BossRageTemplate() const { return _bossRageTemplate; }
    // Phase-1 background music; may be null.
    VxFramework::AudioConfig* BgmPhase1() const { return _bgmPhase1.Get(); }
    // Seconds between two item throws ordered by the phase-1 bot director.
    float BotUseItemInterval() const { return _botUseItemInterval; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    std::string _title;
    Engine::Handle<Engine::Sprite> _mapThumbnail;
    Engine::Handle<Engine::Sprite> _mapFrame;
    Engine::Handle<Engine::Sprite> _mapTitle;
    Engine::AssetReference _mapTemplate;
    Engine::AssetReference _mapPhase2Template;
    Engine::Handle<Engine::Sprite> _bossIcon;
    Engine::AssetReference _bossTemplate;
    Engine::AssetReference _bossRageTemplate;
    Engine::Handle<VxFramework::AudioConfig> _bgmPhase1;
    float _botUseItemInterval = 15.0f;
};

} // namespace Game
