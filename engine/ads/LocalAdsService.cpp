/*
 * Simulates an ad network by turning requests into actions with a due time. The public calls check
 * and change the unit's state at once and hand the rest to Schedule, which queues it and hooks the
 * front-end step of the current world. OnFrontEnd then runs what has fallen due; those actions
 * advance the state and raise the callbacks, so a caller never gets a result inside its own call.
 * Full-screen units are keyed by format and unit id, views by unit id alone, and one _showing slot
 * serves all full-screen formats.
 */
#include "engine/ads/LocalAdsService.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

// Schedules are compared with sums of frame deltas.
constexpr double s_timeTolerance = 1e-6;

std::string UnitName(AdsFormat format, const std::string& unitId) {
    return EnumToString(format) + " '" + unitId + "'";
}

} // namespace

LocalAdsService::~LocalAdsService() {
    // The world may already be destroyed, so its address is compared with the current one before
    // it is dereferenced. The hook captures this and must not outlive the service.
    if (_world != nullptr && World::CurrentOrNull() == _world) {
        _world->RemovePhaseHook(_hookId);
    }
}

// _nextSequence and _showingCloses keep their values: the first only orders queued items among
// themselves, and the second is read only while _showing is set.
void LocalAdsService::Reset() {
    _callbacks.Clear();
    _initialized = false;
    _initializing = false;
    _fullScreen.clear();
    _views.clear();
    _showing.reset();
    _scheduled.clear();
    // The world that held the hook is gone (a reset comes with a new world), so its hook went with it.
    _world = nullptr;
    _hookId = 0;
}

void LocalAdsService::Initialize() {
    if (_initialized || _initializing) {
        return;
    }
    // Set before queuing, so a second call within the 0.5 seconds does not queue a second
    // Initialized.
    _initializing = true;
    Schedule(InitializeSeconds, [this] {
        _initializing = false;
        _initialized = true;
        Log::Message("Ads: the simulated mediation service is ready");
        _callbacks.Initialized.Raise();
    });
}

void LocalAdsService::LoadAd(AdsFormat format, const std::string& unitId) {
    if (!IsFullScreenFormat(format) || unitId.empty()) {
        Log::Error("Ads: LoadAd needs a full-screen format and a unit id, not " + UnitName(format, unitId));
        return;
    }
    FullScreenUnit& unit = _fullScreen[{format, unitId}];
    unit.Format = format;
    if (unit.State == AdState::Loading || unit.State == AdState::Ready) {
        return;
    }
    unit.State = AdState::Loading;
    // Format and unit id are captured by value because the action runs in a later frame, when the
    // caller's string may be gone.
    Schedule(LoadSeconds, [this, format, unitId] {
        FullScreenUnit& loaded = _fullScreen[{format, unitId}];
        if (loaded.State != AdState::Loading) {
            return;
        }
        loaded.State = AdState::Ready;
        _callbacks.Of(format).Loaded.Raise(unitId, InfoOf(format, unitId));
    });
}

bool LocalAdsService::IsAdReady(AdsFormat format, const std::string& unitId) const {
    const auto found = _fullScreen.find({format, unitId});
    return found != _fullScreen.end() && found->second.State == AdState::Ready;
}

void LocalAdsService::ShowAd(AdsFormat format, const std::string& unitId) {
    if (!_initialized) {
        FailDisplay(format, unitId, "the service is not started");
        return;
    }
    if (_showing) {
        FailDisplay(format, unitId, "another advertisement is on screen");
        return;
    }
    const auto found = _fullScreen.find({format, unitId});
    if (found == _fullScreen.end() || found->second.State != AdState::Ready) {
        FailDisplay(format, unitId, "nothing is loaded");
        return;
    }
    // The unit leaves Ready now, not at the next frame, so IsAdReady turns false at once and a
    // second ShowAd before that frame fails.
    found->second.State = AdState::Showing;
    _showing = std::make_pair(format, unitId);
    Log::Message("Ads: showing the simulated " + UnitName(format, unitId));
    Schedule(0.0, [this, format, unitId] {
        // Displayed carries a revenue of 0; the same record is then given 0.001 for RevenuePaid.
        AdsInfo info = InfoOf(format, unitId);
        _callbacks.Of(format).Displayed.Raise(unitId, info);
        info.Revenue = ImpressionRevenue;
        _callbacks.Of(format).RevenuePaid.Raise(unitId, info);
    });
    Schedule(ShowSeconds, [this, format, unitId] {
        // State and slot are freed before the callbacks, so a RewardReceived or Hidden handler can
        // already load this unit again or show another one.
        _fullScreen[{format, unitId}].State = AdState::Idle;
        _showing.reset();
        const AdsInfo info = InfoOf(format, unitId);
        if (format == AdsFormat::Rewarded) {
            _callbacks.Of(format).RewardReceived.Raise(unitId, AdsReward{"reward", 1}, info);
        }
        _callbacks.Of(format).Hidden.Raise(unitId, info);
    });
    // back() is the closing action just queued, so this line must directly follow that Schedule
    // call. Shown at 20.0, it holds 25.0.
    _showingCloses = _scheduled.back().Due;
}

void LocalAdsService::FailDisplay(AdsFormat format, const std::string& unitId, std::string reason) {
    // Even an immediate refusal is queued, so DisplayFailed arrives at a front-end step and not
    // inside ShowAd.
    Schedule(0.0, [this, format, unitId, reason = std::move(reason)] {
        _callbacks.Of(format).DisplayFailed.Raise(unitId, AdsError{-1, reason}, InfoOf(format, unitId));
    });
}

void LocalAdsService::CreateView(AdsFormat format, const std::string& unitId, AdsViewPosition position) {
    if (IsFullScreenFormat(format) || unitId.empty()) {
        Log::Error("Ads: CreateView needs a view format and a unit id, not " + UnitName(format, unitId));
        return;
    }
    // An existing view keeps its format, content and visibility, and no second load is queued.
    const auto existing = _views.find(unitId);
    if (existing != _views.end()) {
        existing->second.Position = position;
        return;
    }
    ViewUnit& view = _views[unitId];
    view.Format = format;
    view.Position = position;
    Schedule(LoadSeconds, [this, unitId] {
        const auto found = _views.find(unitId);
        if (found == _views.end()) {
            return;
        }
        found->second.HasContent = true;
        _callbacks.Of(found->second.Format).Loaded.Raise(unitId, InfoOf(found->second.Format, unitId));
        // Visibility is read after Loaded was raised, so a handler that hides the view there
        // prevents the payment.
        if (found->second.Visible) {
            PayView(unitId);
        }
    });
}

// Requires an existing view, since at() throws for an unknown unit; both callers look the unit up
// first.
void LocalAdsService::PayView(const std::string& unitId) {
    const ViewUnit& view = _views.at(unitId);
    AdsInfo info = InfoOf(view.Format, unitId);
    info.Revenue = ImpressionRevenue;
    _callbacks.Of(view.Format).RevenuePaid.Raise(unitId, info);
}

void LocalAdsService::SetViewBackgroundColor(const std::string& unitId, Color color) {
    if (const auto found = _views.find(unitId); found != _views.end()) {
        found->second.Background = color;
    }
}

void LocalAdsService::ShowView(const std::string& unitId) {
    const auto found = _views.find(unitId);
    if (found == _views.end() || found->second.Visible) {
        return;
    }
    found->second.Visible = true;
    // Without content nothing is paid here; the load queued by CreateView pays when it completes,
    // if the view is still visible.
    if (found->second.HasContent) {
        Schedule(0.0, [this, unitId] {
            // Checked again because HideView may have been called between ShowView and this frame.
            if (const auto shown = _views.find(unitId); shown != _views.end() && shown->second.Visible) {
                PayView(unitId);
            }
        });
    }
}

void LocalAdsService::HideView(const std::string& unitId) {
    if (const auto found = _views.find(unitId); found != _views.end()) {
        found->second.Visible = false;
    }
}

void LocalAdsService::SetViewPosition(const std::string& unitId, AdsViewPosition position) {
    if (const auto found = _views.find(unitId); found != _views.end()) {
        found->second.Position = position;
    }
}

void LocalAdsService::StartViewAutoRefresh(const std::string& unitId) {
    if (const auto found = _views.find(unitId); found != _views.end()) {
        found->second.AutoRefresh = true;
    }
}

void LocalAdsService::StopViewAutoRefresh(const std::string& unitId) {
    if (const auto found = _views.find(unitId); found != _views.end()) {
        found->second.AutoRefresh = false;
    }
}

void LocalAdsService::ShowMediationDebugger() {
    std::string text = "Ads: mediation debugger (simulated network), started: ";
    text += _initialized ? "yes" : "no";
    for (const auto& [key, unit] : _fullScreen) {
        // Indexed by the numeric value of AdState, so the names must stay in the order of its
        // enumerators.
        static const char* const s_stateNames[] = {"idle", "loading", "ready", "showing"};
        text += "; " + UnitName(key.first, key.second) + " " + s_stateNames[static_cast<int>(unit.State)];
    }
    for (const auto& [unitId, view] : _views) {
        text += "; " + UnitName(view.Format, unitId) + (view.Visible ? " visible at " : " hidden at ") +
                EnumToString(view.Position);
    }
    Log::Message(text);
}

bool LocalAdsService::IsViewVisible(const std::string& unitId) const {
    const auto found = _views.find(unitId);
    return found != _views.end() && found->second.Visible;
}

std::optional<AdsViewPosition> LocalAdsService::ViewPosition(const std::string& unitId) const {
    const auto found = _views.find(unitId);
    if (found == _views.end()) {
        return std::nullopt;
    }
    return found->second.Position;
}

std::optional<AdsFormat> LocalAdsService::ShowingFormat() const {
    if (!_showing) {
        return std::nullopt;
    }
    return _showing->first;
}

double LocalAdsService::ShowingSecondsLeft() const {
    // Clamped because the closing time can pass before the front-end step runs the close. With a
    // close at 25.0, 22.5 gives 2.5 and 25.1 gives 0.
    return _showing ? std::max(_showingCloses - Now(), 0.0) : 0.0;
}

std::vector<LocalAdsService::VisibleView> LocalAdsService::VisibleViews() const {
    std::vector<VisibleView> views;
    for (const auto& [unitId, view] : _views) {
        if (view.Visible && view.HasContent) {
            views.push_back(VisibleView{unitId, view.Format, view.Position});
        }
    }
    return views;
}

// Placement is empty and Revenue 0 here; the paying callers fill in the revenue on their own copy.
AdsInfo LocalAdsService::InfoOf(AdsFormat format, const std::string& unitId) const {
    return AdsInfo{unitId, EnumToString(format), NetworkName, "", 0.0};
}

double LocalAdsService::Now() const {
    return _world != nullptr ? _world->GetTime().UnscaledTimeSinceStart : 0.0;
}

void LocalAdsService::Schedule(double delaySeconds, std::function<void()> action) {
    World& world = World::Current();
    // One hook per world: it is added on the first action queued in a world and reused afterwards.
    // _world must be set before Now() is called below, which would otherwise return 0 or another
    // world's time.
    if (_world != &world) {
        _world = &world;
        _hookId = world.AddPhaseHook(FramePhase::FrontEnd, [this] { OnFrontEnd(); });
    }
    _scheduled.push_back(Scheduled{Now() + delaySeconds, _nextSequence++, std::move(action)});
}

void LocalAdsService::OnFrontEnd() {
    const double now = Now();
    // Summed deltas can fall just short of the due time: ten steps of 0.1 add up to slightly less
    // than 1.0 in a double, and without the tolerance a load would wait one more frame.
    const auto isDue = [now](const Scheduled& item) { return item.Due <= now + s_timeTolerance; };
    if (std::none_of(_scheduled.begin(), _scheduled.end(), isDue)) {
        return;
    }
    // What falls due now runs in due order; what the actions schedule waits for a later frame.
    std::vector<Scheduled> due;
    std::vector<Scheduled> later;
    // The queue is split before anything runs because actions may call Schedule, and a push_back
    // into the vector being walked would invalidate the iteration.
    for (Scheduled& item : _scheduled) {
        (isDue(item) ? due : later).push_back(std::move(item));
    }
    _scheduled = std::move(later);
    // The sequence number breaks ties, as std::sort does not keep the order of equal items. After
    // a long frame from 3.0 to 9.0, an advertisement shown at 3.0 has both actions due, and 3.0
    // sorts before 8.0, so Displayed still precedes Hidden.
    std::sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
        return a.Due != b.Due ? a.Due < b.Due : a.Sequence < b.Sequence;
    });
    for (const Scheduled& item : due) {
        item.Action();
    }
}

} // namespace Engine
