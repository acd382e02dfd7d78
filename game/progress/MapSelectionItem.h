#pragma once
// One entry of the home screen's map list: the map's pictures and title, and a lock overlay when the
// map may not be started (its record is locked, or it lies past the catalogue's playable count).
// A tap on a locked entry only raises the "Map is locked" toast; on an open one it posts
// EventMapSelectionSelect. Content fields: "_imgThumbnail", "_imgFrame", "_imgTitle" (images; the
// frame and title ones carry a UiEffect greyed out when locked), "_txtTitle" (text), "_objLocked"
// (the overlay object), "_index".
#include "engine/core/Handle.h"
#include "framework/ui/GuiButton.h"

namespace Engine {
class Image;
class SceneObject;
class Text;
} // namespace Engine

namespace Game {

class MapSelectionItem final : public VxFramework::GuiButton {
    ENGINE_OBJECT_TYPE(MapSelectionItem, "Game.MapSelectionItem", VxFramework::GuiButton)
public:
    // The toast raised by a tap on a locked entry.
    static constexpr const char* LockedMessage = "Map is locked";
    // The UI-effect preset a locked entry's frame and title images take.
    static constexpr const char* LockedPreset = "Grayscale";

    // Shows the catalogue entry at index and decides its lock; creates the map's progress record
    // when missing. An index outside the catalogue is a programming error (std::out_of_range).
    void Construct(int index);

    // The map index shown.
    int Index() const { return _index; }
    // True when the map may not be started from this entry.
    bool IsLocked() const { return _isLocked; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Locked: the toast only. Open: posts EventMapSelectionSelect with the index.
    void Button_OnClick() override;

private:
    static void ApplyLockedLook(const Engine::Handle<Engine::Image>& image);

    Engine::Handle<Engine::Image> _imgThumbnail;
    Engine::Handle<Engine::Image> _imgFrame;
    Engine::Handle<Engine::Image> _imgTitle;
    Engine::Handle<Engine::Text> _txtTitle;
    Engine::Handle<Engine::SceneObject> _objLocked;
    int _index = 0;
    bool _isLocked = false;
};

} // namespace Game
