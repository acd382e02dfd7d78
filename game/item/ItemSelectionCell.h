#pragma once
// A cell of the item-selection grid. It shows its item's icon and name and exactly one of four
// states: Use (free, or in stock), Cooldown (a countdown after the player's last use), Coin (out of
// stock, bought with coins) or Ad (out of stock, bought with a rewarded advertisement). A tap acts
// on the state shown: select the item, refuse with a toast, or buy it.
// Content fields: "_imgIcon" (Image), "_txtName" (Text), "_btnActive" (Button), "_objUse",
// "_objCooldown", "_objCoin", "_objAds" (objects; the first three hold a Text among their children).
#include <string>

#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "game/common/ScrollListGridCell.h"
#include "game/price/PriceType.h"

namespace Engine {
class Button;
class Image;
class SceneObject;
class Text;
} // namespace Engine

namespace Game {

class ItemConfig;

class ItemSelectionCell final : public ScrollListGridCell {
    ENGINE_OBJECT_TYPE(ItemSelectionCell, "Game.ItemSelectionCell", ScrollListGridCell)
public:
    // The one state a cell shows.
    enum class State { Use, Cooldown, Coin, Ads };

    static constexpr const char* s_textUse = "Use";
    static constexpr const char* s_textUseCount = "Use ({0})";
    static constexpr const char* s_toastCooldown = "The weapon is cooling down";
    static constexpr const char* s_toastNoCoins = "You don't have enough coins";
    static constexpr const char* s_placementSelect = "item_selection_select";
    static constexpr const char* s_placementRewardPrefix = "weapon_selection_get_";

    // The state for a stock count and price at game-clock time now: Cooldown while
    // now - useTime < cooldownDuration; else Use when free or count > 0; else Coin or Ads by price.
    static State StateOf(float now, float useTime, float cooldownDuration, int count, PriceType priceType);
    // The rewarded placement of an item: the prefix and the name with all white space removed.
    static std::string RewardPlacement(const std::string& itemName);
    // Adds CountPerPurchase to the item's stock and posts EventItemSelect(config, false).
    static void Purchase(ItemConfig& config);

    // The item shown; null before the first content.
    ItemConfig* Config() const { return _config.Get(); }
    // The state shown since the last update.
    State ShownState() const { return _state; }
    // Shows the state of the item now and (re)starts or stops the countdown.
    void UpdateVisual();
    // Acts on the state shown, as a tap on the cell's button does.
    void BtnActive_OnClick();

    // Shows the entry's icon, name and state.
    void UpdateContent(const ScrollListItem& item) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Binds the button.
    void OnBegin() override;
    // A cell shown again brings its state up to date.
    void OnActivate() override;
    // Stops the countdown of a cell that leaves the view.
    void OnDeactivate() override;

private:
    static void SetText(const Engine::Handle<Engine::SceneObject>& holder, const std::string& text);
    static void SetShown(const Engine::Handle<Engine::SceneObject>& object, bool shown);

    Engine::Handle<Engine::Image> _imgIcon;
    Engine::Handle<Engine::Text> _txtName;
    Engine::Handle<Engine::Button> _btnActive;
    Engine::Handle<Engine::SceneObject> _objUse;
    Engine::Handle<Engine::SceneObject> _objCooldown;
    Engine::Handle<Engine::SceneObject> _objCoin;
    Engine::Handle<Engine::SceneObject> _objAds;

    Engine::Handle<ItemConfig> _config;
    Engine::TweenHandle _tweenCooldown;
    State _state = State::Use;
};

} // namespace Game
