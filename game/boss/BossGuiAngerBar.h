#pragma once
// The teacher's anger bar: a fill bar over [0, maximum anger] that follows the anger with the bar's
// animation and shows the teacher's mood of the value it displays, so an animated rise passes
// through the moods on its way. Moods by the shown share n of the range, top ends included: happy up
// to a quarter (and for an empty range), annoyed up to half, furious up to three quarters, crazy
// above. The fill uses the happy sprite up to half and the angry one above; furious and crazy light
// their own background. The portrait shows the current map's boss icon.
// Content fields, besides the fill bar's: "_fillSpriteHappy", "_fillSpriteAngry" (sprites),
// "_objBgFurious", "_objBgCrazy", "_objHappy", "_objAnnoyed", "_objFurious", "_objCrazy" (objects),
// "_imgIcon" (Image).
#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "framework/data/DataValue.h"
#include "game/common/GuiFillBar.h"

namespace Engine {
class Image;
class SceneObject;
class Sprite;
} // namespace Engine

namespace Game {

class BossGuiAngerBar final : public GuiFillBar {
    ENGINE_OBJECT_TYPE(BossGuiAngerBar, "Game.BossGuiAngerBar", GuiFillBar)
public:
    enum class Mood { Happy = 0, Annoyed = 1, Furious = 2, Crazy = 3 };

    // The objects and sprites a bar assembled in code shows; any may be null.
    struct Parts {
        Engine::Sprite* FillSpriteHappy = nullptr;
        Engine::Sprite* FillSpriteAngry = nullptr;
        Engine::SceneObject* BgFurious = nullptr;
        Engine::SceneObject* BgCrazy = nullptr;
        Engine::SceneObject* Happy = nullptr;
        Engine::SceneObject* Annoyed = nullptr;
        Engine::SceneObject* Furious = nullptr;
        Engine::SceneObject* Crazy = nullptr;
        Engine::Image* Icon = nullptr;
    };

    // The mood for a shown value in [min, max] (see the header comment).
    static Mood MoodOf(float value, float min, float max);

    // Sets the range to [0, angerMax], shows the anger at once, animates to every later value of
    // it, and puts the current map's boss icon in the portrait at the sprite's size (left as it is,
    // with a warning, when the map catalogue has no current map). The anger must outlive the bar or
    // be heard no more once the bar is gone (its handlers skip a destroyed bar).
    void Construct(VxFramework::DataValue<int>& anger, int angerMax);
    // The mood shown last.
    Mood CurrentMood() const { return _mood; }
    // The fill bar's update, then the mood of the value.
    void UpdateVisuals(float value) override;

    // For bars assembled in code.
    void SetParts(const Parts& parts);

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void Anger_EventValueChanged(int anger);
    void SetIcon();

    Engine::Handle<Engine::Sprite> _fillSpriteHappy;
    Engine::Handle<Engine::Sprite> _fillSpriteAngry;
    Engine::Handle<Engine::SceneObject> _objBgFurious;
    Engine::Handle<Engine::SceneObject> _objBgCrazy;
    Engine::Handle<Engine::SceneObject> _objHappy;
    Engine::Handle<Engine::SceneObject> _objAnnoyed;
    Engine::Handle<Engine::SceneObject> _objFurious;
    Engine::Handle<Engine::SceneObject> _objCrazy;
    Engine::Handle<Engine::Image> _imgIcon;
    Mood _mood = Mood::Happy;
};

} // namespace Game

ENGINE_ENUM(Game::BossGuiAngerBar::Mood, "Mood", "Game.BossGuiAngerBar.Mood",
            {{"Happy", 0}, {"Annoyed", 1}, {"Furious", 2}, {"Crazy", 3}})
