#pragma once
// A renewable cancellation source for asynchronous waits: Token makes a source on demand, Cancel
// cancels and discards it, so tokens taken afterwards belong to a fresh source. A token keeps
// reporting the cancellation after its source is discarded.
#include <optional>

#include "engine/tasks/Cancellation.h"

namespace VxFramework {

class CancelToken {
public:
    Engine::CancellationToken Token() {
        if (!_cancelTokenSource) {
            _cancelTokenSource.emplace();
        }
        return _cancelTokenSource->get_token();
    }

    void Cancel() {
        if (_cancelTokenSource) {
            _cancelTokenSource->request_stop();
        }
        _cancelTokenSource.reset();
    }

private:
    std::optional<Engine::CancellationSource> _cancelTokenSource;
};

} // namespace VxFramework
