#pragma once
// Services of a handheld device, reached through the current platform bridge.
namespace Engine {

class Handheld {
public:
    Handheld() = delete;

    // The platform's standard short vibration; nothing on a desktop. A platform failure is logged,
    // never thrown.
    static void Vibrate();
};

} // namespace Engine
