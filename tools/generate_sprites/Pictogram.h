#pragma once
// Silhouettes of the simple icons, each in a unit frame (centred on the origin, within [-1, 1], y up)
// so one drawing serves every size: place it with Place. Coloured sprites add their own details on top.
#include <glm/vec2.hpp>

#include "tools/generate_sprites/Shape.h"

namespace Tools::Pictogram {

// The unit-frame shape scaled to halfExtent pixels and centred on centre.
Shape Place(const Shape& unitShape, glm::vec2 centre, float halfExtent);

// Heart.
Shape Heart();
// Five-pointed star with slightly rounded points.
Shape Star();
// Check mark.
Shape Tick();
// Diagonal cross; weight is the stroke half-width in the unit frame.
Shape Cross(float weight);
// Arrow pointing right (rotate for other directions).
Shape Arrow();
// Gear with eight teeth and a hole.
Shape Gear();
// Loudspeaker facing right, without sound waves.
Shape Speaker();
// Two sound waves to the right of a speaker.
Shape SoundWaves();
// A single eighth note.
Shape Note();
// A quarter note.
Shape NoteQuarter();
// Two beamed eighth notes.
Shape NotePair();
// Padlock silhouette (shackle and body, keyhole cut out).
Shape Lock();
// House.
Shape Home();
// Right-pointing triangle.
Shape Play();
// Two bars.
Shape Pause();
// Circular arrow turning clockwise.
Shape Retry();
// Open hand, palm facing the viewer.
Shape Hand();
// Cup with handles on a stand.
Shape Trophy();
// Stopwatch with its hand at a quarter past.
Shape Stopwatch();
// Ring, inner ring and centre dot.
Shape Target();
// Lightning bolt.
Shape Lightning();
// Phone with shake marks either side.
Shape Vibration();
// Board eraser: a felt block on a handle.
Shape Eraser();
// Cross hairs with a ring.
Shape Crosshair();
// Up arrow over a ground line.
Shape Jump();
// Ball with speed lines, thrown to the upper right.
Shape Throw();
// Diagonal slash from upper left to lower right, for "off" states.
Shape Slash();

} // namespace Tools::Pictogram
