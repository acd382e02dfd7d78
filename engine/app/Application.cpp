/*
 * Holds the application's facts, frame settings and quit flags in one shared state object, which
 * the methods here reach through State(). The string getters hand out references into that object,
 * so a reference kept across a setter call shows the new text. Quitting takes two flags:
 * RequestQuit raises one for others to poll, SetQuitting marks the quit as under way, and
 * ResetLifecycle lowers both.
 */
#include "engine/app/Application.h"

#include <atomic>
#include <cstdlib>

namespace Engine {
namespace {

// An empty variable counts as unset. With XDG_DATA_HOME unset and HOME=/root this gives
// /root/.local/share/classroom; with neither, a folder relative to the working directory.
std::string DefaultPersistentPath() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome != '\0') {
        return std::string(dataHome) + "/classroom";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share/classroom";
    }
    return "./save";
}

struct ApplicationState {
    // "1.N": the publisher's SDK derives its version code from the second number.
    std::string Version = "1.1";
    std::string Identifier = "com.studio.classroom";
    std::string Platform = "Linux";
    std::string PersistentDataPath = DefaultPersistentPath();
    std::string DataPath = "content";
    int TargetFrameRate = -1;
    int VSyncCount = 1;
    // Atomic, unlike the fields above, so only these two flags may be set on one thread while
    // another reads them.
    std::atomic<bool> Quitting{false};
    std::atomic<bool> QuitRequested{false};
};

// Built on the first call, which is also when the environment is read for the default path.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

} // namespace

const std::string& Application::Version() {
    return State().Version;
}
const std::string& Application::Identifier() {
    return State().Identifier;
}
const std::string& Application::PlatformName() {
    return State().Platform;
}
const std::string& Application::PersistentDataPath() {
    return State().PersistentDataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    State().PersistentDataPath = std::move(path);
}
const std::string& Application::DataPath() {
    return State().DataPath;
}
void Application::SetDataPath(std::string path) {
    State().DataPath = std::move(path);
}
int Application::TargetFrameRate() {
    return State().TargetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    State().TargetFrameRate = framesPerSecond;
}
int Application::VSyncCount() {
    return State().VSyncCount;
}
void Application::SetVSyncCount(int count) {
    // A negative count is stored as 0, so -3 turns vertical sync off.
    State().VSyncCount = count < 0 ? 0 : count;
}
bool Application::IsQuitting() {
    return State().Quitting.load();
}
void Application::SetQuitting(bool quitting) {
    State().Quitting.store(quitting);
}
void Application::RequestQuit() {
    State().QuitRequested.store(true);
}
bool Application::IsQuitRequested() {
    return State().QuitRequested.load();
}

void Application::ResetLifecycle() {
    State().Quitting.store(false);
    State().QuitRequested.store(false);
}

} // namespace Engine
