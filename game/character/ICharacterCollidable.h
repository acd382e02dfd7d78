#pragma once
// Implemented by hazards that react to a character touching them. A character looks for it on the
// other collider's object and its ancestors (nearest first).

namespace Game {

class Character;

class ICharacterCollidable {
public:
    virtual ~ICharacterCollidable() = default;
    // A character's collider and this hazard's trigger volume began to overlap (either side moving).
    virtual void OnOverlapBegin(Character& character) = 0;
    // A solid contact between a character's collider and this hazard began.
    virtual void OnContactBegin(Character& character) = 0;
};

} // namespace Game
