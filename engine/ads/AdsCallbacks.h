#pragma once
// The callbacks of the ad-mediation service, one set per format. The service raises them on the main
// thread, never inside the call that caused them; each names the unit concerned first.
#include <array>
#include <string>

#include "engine/ads/AdsFormat.h"
#include "engine/ads/AdsRecords.h"
#include "engine/events/Event.h"

namespace Engine {

struct AdsFormatCallbacks {
    // An advertisement of the unit is loaded and ready to show (view formats: the view has content).
    Event<const std::string&, const AdsInfo&> Loaded;
    // A load of the unit failed; nothing is ready.
    Event<const std::string&, const AdsError&> LoadFailed;
    // The advertisement is on screen.
    Event<const std::string&, const AdsInfo&> Displayed;
    // A show request could not put the advertisement on screen; no Hidden follows.
    Event<const std::string&, const AdsError&, const AdsInfo&> DisplayFailed;
    // The player clicked the advertisement.
    Event<const std::string&, const AdsInfo&> Clicked;
    // The full-screen advertisement was closed.
    Event<const std::string&, const AdsInfo&> Hidden;
    // The rewarded advertisement was watched far enough to grant its reward (before its Hidden).
    Event<const std::string&, const AdsReward&, const AdsInfo&> RewardReceived;
    // An impression was paid for; the record carries the revenue.
    Event<const std::string&, const AdsInfo&> RevenuePaid;

    // Drops every handler.
    void Clear() {
        Loaded.Clear();
        LoadFailed.Clear();
        Displayed.Clear();
        DisplayFailed.Clear();
        Clicked.Clear();
        Hidden.Clear();
        RewardReceived.Clear();
        RevenuePaid.Clear();
    }
};

class AdsCallbacks {
public:
    // The service finished its start; loads and shows may follow.
    Event<> Initialized;

    // The callbacks of one format.
    AdsFormatCallbacks& Of(AdsFormat format) { return _formats.at(static_cast<std::size_t>(format)); }

    // Drops every handler of every format.
    void Clear() {
        Initialized.Clear();
        for (AdsFormatCallbacks& callbacks : _formats) {
            callbacks.Clear();
        }
    }

private:
    std::array<AdsFormatCallbacks, s_adsFormatCount> _formats;
};

} // namespace Engine
