#pragma once
// A cancellation source that also cancels when either of two tokens does: for a wait that must end
// on its owner's destruction and on a caller's request alike.
#include <stop_token>

#include "engine/tasks/Cancellation.h"

namespace Engine {

class LinkedCancellationSource {
public:
    // Already cancelled when either token already is.
    LinkedCancellationSource(const CancellationToken& first, const CancellationToken& second);
    LinkedCancellationSource(const LinkedCancellationSource&) = delete;
    LinkedCancellationSource& operator=(const LinkedCancellationSource&) = delete;

    // Cancelled by Cancel or by either linked token while this source lives; keeps its state after.
    CancellationToken GetToken() const { return _source.get_token(); }
    // Cancels the linked token only (the two input tokens are not affected).
    void Cancel() { _source.request_stop(); }

private:
    struct Forward {
        CancellationSource* Source;
        void operator()() const noexcept { Source->request_stop(); }
    };

    CancellationSource _source;
    std::stop_callback<Forward> _first;
    std::stop_callback<Forward> _second;
};

} // namespace Engine
