/*
 * Forwards each request for the advertising id to one replaceable source held in a function-local
 * static.
 */
#include "publisher_sdk/socket/AdvertisingId.h"

#include "engine/core/ProcessStatics.h"

namespace Quorvia {
namespace {

AdvertisingId::Source& CurrentSource() {
    static AdvertisingId::Source s_source;
    static const bool s_resetRegistered = [] {
        Engine::ProcessStatics::AddReset([] { s_source = {}; });
        return true;
    }();
    (void)s_resetRegistered;
    return s_source;
}

} // namespace

void AdvertisingId::Request(Answer answer) {
    const Source& source = CurrentSource();
    if (source) {
        // The callback is handed over to the source, which decides when to answer; nothing here
        // waits or sets a time limit.
        source(std::move(answer));
    } else {
        answer(std::nullopt);
    }
}

void AdvertisingId::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

} // namespace Quorvia
