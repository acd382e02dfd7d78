#pragma once
// Which of the three tutorials the player has finished, saved in "Game.TutorialDataBlock". A flag is
// set only when its tutorial's last screen has closed, so an unfinished one runs again next time.
#include "framework/data/DataBlock.h"

namespace Game {

class TutorialDataBlock : public VxFramework::DataBlock<TutorialDataBlock> {
public:
    static constexpr const char* FullTypeName = "Game.TutorialDataBlock";

    // The general tutorial (map 0) is done; false in a new block.
    static bool IsCompleted() { return Instance()._isCompleted; }
    static void SetIsCompleted(bool value) { Instance()._isCompleted = value; }
    // The music tutorial (map 1) is done; false in a new block.
    static bool IsMusicCompleted() { return Instance()._isMusicCompleted; }
    static void SetIsMusicCompleted(bool value) { Instance()._isMusicCompleted = value; }
    // The basketball tutorial (map 3) is done; false in a new block.
    static bool IsBasketballCompleted() { return Instance()._isBasketballCompleted; }
    static void SetIsBasketballCompleted(bool value) { Instance()._isBasketballCompleted = value; }

    // The saved member list (three members, in this order).
    template <class Archive>
    void Members(Archive& archive) {
        archive(_isCompleted, _isMusicCompleted, _isBasketballCompleted);
    }

private:
    bool _isCompleted = false;
    bool _isMusicCompleted = false;
    bool _isBasketballCompleted = false;
};

} // namespace Game
