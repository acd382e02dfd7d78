#pragma once
// The root of the teacher's in-level GUI, instantiated by the teacher under the view container: it
// hands the anger to its anger bar and hangs the music-note GUI beside itself on maps with notes.
// Content fields: "_musicTemplate" (template of the music-note GUI), "_angerBar" (BossGuiAngerBar;
// when unset, the one on this object, looked up at first use).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/boss/IBossGui.h"

namespace Engine {
class SceneObject;
class TemplateAsset;
} // namespace Engine

namespace Game {

class BossGuiAngerBar;

class BossGui final : public Engine::Component, public IBossGui {
    ENGINE_OBJECT_TYPE(BossGui, "Game.BossGui", Engine::Component)
public:
    // The anger bar: the field, else the one on this object (kept once found); null without one.
    BossGuiAngerBar* AngerBar();
    // The music-note GUI made by CreateMusic; null before, or when there is no template.
    Engine::SceneObject* Music() const { return _music.Get(); }

    // Copies the music template under this object (its local placement kept), then moves the copy
    // to this object's parent keeping its world placement, as the last sibling so that it draws over
    // the level's other GUI. Without a template it logs an error and makes nothing.
    void CreateMusic() override;
    // The anger bar's Construct; logged and skipped when there is no bar.
    void ConstructAngerBar(VxFramework::DataValue<int>& anger, int angerMax) override;

    // For GUIs assembled in code: a live object copied in place of the template asset.
    void SetMusicTemplate(Engine::SceneObject* musicTemplate);

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::TemplateAsset> _musicTemplate;
    Engine::Handle<Engine::SceneObject> _musicTemplateObject;
    Engine::Handle<BossGuiAngerBar> _angerBar;
    Engine::Handle<Engine::SceneObject> _music;
};

} // namespace Game
