#pragma once
// Rounding rules used across the engine. Numbers the game rounds itself go half to even (2.5 -> 2,
// 3.5 -> 4); the text formatter's numeric formats go half away from zero. Neither depends on the
// floating-point environment's rounding mode.

namespace Engine {

// Nearest integer value, ties to the even neighbour; NaN and infinities pass through.
float RoundHalfToEven(float value);
// Nearest integer value, ties to the even neighbour; NaN and infinities pass through.
double RoundHalfToEven(double value);
// Nearest integer value, ties away from zero (2.5 -> 3, -2.5 -> -3).
float RoundHalfAwayFromZero(float value);
// Nearest integer value, ties away from zero (2.5 -> 3, -2.5 -> -3).
double RoundHalfAwayFromZero(double value);
// RoundHalfToEven as an int; saturates outside the int range and gives 0 for NaN.
int RoundToInt(float value);
// Largest int not above the value; saturates outside the int range and gives 0 for NaN.
int FloorToInt(float value);
// Smallest int not below the value; saturates outside the int range and gives 0 for NaN.
int CeilToInt(float value);

} // namespace Engine
