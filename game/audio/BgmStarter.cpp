/*
 * When the component begins, passes its track to BgmManager, or calls Stop when the handle is
 * empty, because Play throws on null.
 */
#include "game/audio/BgmStarter.h"

#include "engine/content/FieldVisitor.h"
#include "game/audio/BgmManager.h"

namespace Game {

void BgmStarter::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_bgm", _bgm);
}

void BgmStarter::OnBegin() {
    if (VxFramework::AudioConfig* bgm = _bgm.Get()) {
        BgmManager::Play(bgm);
    } else {
        BgmManager::Stop();
    }
}

} // namespace Game
