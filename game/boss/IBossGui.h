#pragma once
// The teacher's side of its in-level GUI: the component at the root of the GUI template that the
// teacher instantiates when it begins.
#include "framework/data/DataValue.h"

namespace Game {

class IBossGui {
public:
    virtual ~IBossGui() = default;
    // Hangs the music-note GUI beside this one; called once, only on maps with that feature.
    virtual void CreateMusic() = 0;
    // Shows anger on the anger bar with the range [0, angerMax] and follows its later changes; the
    // value outlives the GUI (both belong to the teacher's scene).
    virtual void ConstructAngerBar(VxFramework::DataValue<int>& anger, int angerMax) = 0;
};

} // namespace Game
