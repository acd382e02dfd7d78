#pragma once
// An asynchronous scene load. Progress climbs to 0.9 while loading; with AllowSceneActivation false
// it holds there; once allowed, the switch runs at step 1 of a frame and the operation completes
// (progress 1, done, EventCompleted raised).
#include <memory>

#include "engine/events/Event.h"

namespace Engine {

class AsyncOperation {
public:
    explicit AsyncOperation(int buildIndex) : _buildIndex(buildIndex) {}

    float GetProgress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool GetAllowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }
    int GetBuildIndex() const { return _buildIndex; }
    Event<> EventCompleted;

private:
    friend class World;
    int _buildIndex;
    int _framesLoaded = 0;
    float _progress = 0.0f;
    bool _done = false;
    bool _allowSceneActivation = true;
};

} // namespace Engine
