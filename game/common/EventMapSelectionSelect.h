#pragma once
// A map was tapped in the map list.
#include "framework/core/IEvent.h"

namespace Game {

class EventMapSelectionSelect final : public VxFramework::IEvent {
public:
    // The payload of one post.
    explicit EventMapSelectionSelect(int index) : _index(index) {}

    // The map's index in the catalogue.
    int GetIndex() const { return _index; }

private:
    int _index;
};

} // namespace Game
