/*
 * Gives the engine the game's types and start-up hooks, through two separate functions. One passes
 * the descriptor of each listed class to the engine's type registry and, for a few classes, also
 * lets the class register its actions. The other hands the world to a handful of classes that
 * attach their own load hooks to it. The functions share no state here and neither calls the
 * other: what they build up lives in the registry and in the world. Both name every class
 * directly, which is why the include list spans nearly all the game's folders.
 */
#include "game/common/GameTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/achievement/AchievementConfig.h"
#include "game/achievement/AchievementHelper.h"
#include "game/achievement/AchievementNotification.h"
#include "game/achievement/AchievementScrollList.h"
#include "game/achievement/AchievementScrollListCell.h"
#include "game/achievement/AchievementSos.h"
#include "game/achievement/AchievementUpdater.h"
#include "game/ads/AdsBanner.h"
#include "game/ads/AdsButton.h"
#include "game/ads/AdsGameplay.h"
#include "game/ads/AdsSos.h"
#include "game/audio/AudioComponent.h"
#include "game/audio/BgmStarter.h"
#include "game/audio/BgmStarterSequence.h"
#include "game/boss/Boss.h"
#include "game/boss/BossAnimator.h"
#include "game/boss/BossAttackBot.h"
#include "game/boss/BossBasketball.h"
#include "game/boss/BossBasketballBasket.h"
#include "game/boss/BossBasketballGoal.h"
#include "game/boss/BossBasketballGoalTop.h"
#include "game/boss/BossBasketballLight.h"
#include "game/boss/BossBasketballTimer.h"
#include "game/boss/BossCamera.h"
#include "game/boss/BossCharacterUseItemCatcher.h"
#include "game/boss/BossConfig.h"
#include "game/boss/BossEyes.h"
#include "game/boss/BossFieldOfView.h"
#include "game/boss/BossGui.h"
#include "game/boss/BossGuiAngerBar.h"
#include "game/boss/BossGuiMusic.h"
#include "game/boss/BossGuiMusicLine.h"
#include "game/boss/BossGuiMusicNote.h"
#include "game/boss/BossMovement.h"
#include "game/boss/BossMusic.h"
#include "game/boss/BossMusicLine.h"
#include "game/boss/BossMusicNote.h"
#include "game/boss/BossSfx.h"
#include "game/boss/BossVfx.h"
#include "game/boss_rage/BossRage.h"
#include "game/boss_rage/BossRageAnimator.h"
#include "game/boss_rage/BossRageAttack.h"
#include "game/boss_rage/BossRageAttackKeppakep.h"
#include "game/boss_rage/BossRageAttackMorvantis.h"
#include "game/boss_rage/BossRageAttackOskalun.h"
#include "game/boss_rage/BossRageAttackZoravel.h"
#include "game/boss_rage/BossRageBulletAim.h"
#include "game/boss_rage/BossRageBulletKeppakep.h"
#include "game/boss_rage/BossRageBulletLaser.h"
#include "game/boss_rage/BossRageBulletMorvantis.h"
#include "game/boss_rage/BossRageBulletOskalun.h"
#include "game/boss_rage/BossRageBulletZoravel.h"
#include "game/boss_rage/BossRageCamera.h"
#include "game/boss_rage/BossRageConfig.h"
#include "game/boss_rage/BossRageGui.h"
#include "game/boss_rage/BossRageGuiHealthBar.h"
#include "game/boss_rage/BossRageRenderer.h"
#include "game/bot/Bot.h"
#include "game/bot/BotConfig.h"
#include "game/bot/BotLogicBasketball.h"
#include "game/bot/BotLogicPhase01.h"
#include "game/bot/BotLogicPhase02.h"
#include "game/bot/BotMovement.h"
#include "game/character/Character.h"
#include "game/character/CharacterAnimator.h"
#include "game/character/CharacterItemContainer.h"
#include "game/character/CharacterItemContainerAnimation.h"
#include "game/character/CharacterManager.h"
#include "game/character/CharacterRenderer.h"
#include "game/character/CharacterSfx.h"
#include "game/character/CharacterVfx.h"
#include "game/common/CameraManager.h"
#include "game/common/ControlGuiButton.h"
#include "game/common/ControlGuiDrag.h"
#include "game/common/ControlGuiJoystick.h"
#include "game/common/ControlGuiOnScreenButton.h"
#include "game/common/GameTimeScale.h"
#include "game/common/GuiButtonSfx.h"
#include "game/common/GuiFillBar.h"
#include "game/common/GuiNotificationText.h"
#include "game/common/GuiSos.h"
#include "game/common/GuiTextTimeCountdown.h"
#include "game/common/GuiTextTimeCountdownMS.h"
#include "game/common/GuiTextTimeCountdownS.h"
#include "game/common/GuiTextVersion.h"
#include "game/common/PoolTemplateSharedAutoReturn.h"
#include "game/debug/DebugSos.h"
#include "game/flow/Loading.h"
#include "game/flow/LoadingStarter.h"
#include "game/flow/Log.h"
#include "game/flow/MasterInit.h"
#include "game/flow/MasterSos.h"
#include "game/flow/Result.h"
#include "game/flow/ResultLose.h"
#include "game/flow/ResultWin.h"
#include "game/item/Item.h"
#include "game/item/ItemAnimation.h"
#include "game/item/ItemBehaviourActive.h"
#include "game/item/ItemBehaviourBananaPeel.h"
#include "game/item/ItemBehaviourShoot.h"
#include "game/item/ItemBehaviourThrow.h"
#include "game/item/ItemBehaviourThrowArrow.h"
#include "game/item/ItemBehaviourThrowBasketball.h"
#include "game/item/ItemBehaviourThrowExplode.h"
#include "game/item/ItemBehaviourThrowMouse.h"
#include "game/item/ItemBehaviourThrowPuffFish.h"
#include "game/item/ItemBullet.h"
#include "game/item/ItemBulletArrow.h"
#include "game/item/ItemBulletFlame.h"
#include "game/item/ItemReturnPool.h"
#include "game/item/ItemConfig.h"
#include "game/item/ItemPickupable.h"
#include "game/item/ItemPickupableSpawner.h"
#include "game/item/ItemSelection.h"
#include "game/item/ItemSelectionCell.h"
#include "game/item/ItemSelectionScrollList.h"
#include "game/item/ItemSfx.h"
#include "game/item/ItemSos.h"
#include "game/item/ItemVfx.h"
#include "game/level/Map.h"
#include "game/level/MapConfig.h"
#include "game/level/MapGenerator.h"
#include "game/level/MapGeneratorPhase2.h"
#include "game/level/MapItemActive.h"
#include "game/level/MapSos.h"
#include "game/minigame/MiniGameCleanBoard.h"
#include "game/minigame/MiniGameIntro.h"
#include "game/minigame/MiniGameMathQuiz.h"
#include "game/minigame/MiniGameMathQuizItem.h"
#include "game/minigame/MiniGameMathQuizResult.h"
#include "game/minigame/MiniGameMathQuizResultItem.h"
#include "game/minigame/MiniGameSos.h"
#include "game/minigame/MiniGameViewAutoClose.h"
#include "game/player/Player.h"
#include "game/player/PlayerCamera.h"
#include "game/player/PlayerControl.h"
#include "game/player/PlayerGui.h"
#include "game/player/PlayerGuiControl.h"
#include "game/player/PlayerGuiHeart.h"
#include "game/player/PlayerGuiHeartItem.h"
#include "game/player/PlayerHeart.h"
#include "game/player/PlayerItemHandler.h"
#include "game/player/PlayerItemPickUp.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerMusic.h"
#include "game/player/PlayerSos.h"
#include "game/player/PlayerTrajectory.h"
#include "game/player/Trajectory.h"
#include "game/price/PriceBar.h"
#include "game/price/PriceBarCollect.h"
#include "game/price/PriceSos.h"
#include "game/progress/MapSelection.h"
#include "game/progress/MapSelectionItem.h"
#include "game/settings/SettingsButton.h"
#include "game/settings/SettingsInit.h"
#include "game/settings/SettingsSlider.h"
#include "game/settings/SettingsToggle.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialGeneral.h"
#include "game/tutorial/TutorialGuiFocus.h"

namespace Game {

// Runs straight through with no branch, guard or return value, so each call makes the same
// registrations again and the caller decides how often that happens. A new type needs its header
// above and its own line here, because nothing in this function discovers classes. Static members
// are inherited in C++: if a derived class does not declare its own StaticType, its line still
// compiles but passes the base's descriptor a second time, and the derived type stays unregistered
// without any error. Check that declaration whenever a line is added.
void RegisterGameTypes() {
    // StaticType is called on the class, so no AchievementConfig object is needed at this point.
    // The same form serves every type below, whether it is configuration data or a live object.
    Engine::TypeRegistry::Register(AchievementConfig::StaticType());
    Engine::TypeRegistry::Register(AchievementNotification::StaticType());
    // A second step for this class, kept directly after its type registration. Register receives
    // only the descriptor, so the actions have a call of their own; keep the two lines together
    // and in this order when moving them.
    AchievementNotification::RegisterActions();
    Engine::TypeRegistry::Register(AchievementScrollList::StaticType());
    Engine::TypeRegistry::Register(AchievementScrollListCell::StaticType());
    Engine::TypeRegistry::Register(AchievementSos::StaticType());
    Engine::TypeRegistry::Register(AchievementUpdater::StaticType());
    Engine::TypeRegistry::Register(AdsBanner::StaticType());
    Engine::TypeRegistry::Register(AdsButton::StaticType());
    Engine::TypeRegistry::Register(AdsGameplay::StaticType());
    Engine::TypeRegistry::Register(AdsSos::StaticType());
    Engine::TypeRegistry::Register(AudioComponent::StaticType());
    // Same pairing as for AchievementNotification: the type goes in first, then its actions. The
    // neighbouring audio types have no such call, so copying this block for a new type does not
    // mean copying this line.
    AudioComponent::RegisterActions();
    Engine::TypeRegistry::Register(BgmStarter::StaticType());
    Engine::TypeRegistry::Register(BgmStarterSequence::StaticType());
    // The short names in this list resolve inside namespace Game first, so Boss here is
    // Game::Boss. Only the registry needs the Engine prefix.
    Engine::TypeRegistry::Register(Boss::StaticType());
    Engine::TypeRegistry::Register(BossAnimator::StaticType());
    Engine::TypeRegistry::Register(BossAttackBot::StaticType());
    Engine::TypeRegistry::Register(BossBasketball::StaticType());
    Engine::TypeRegistry::Register(BossBasketballBasket::StaticType());
    Engine::TypeRegistry::Register(BossBasketballGoal::StaticType());
    Engine::TypeRegistry::Register(BossBasketballGoalTop::StaticType());
    Engine::TypeRegistry::Register(BossBasketballLight::StaticType());
    Engine::TypeRegistry::Register(BossBasketballTimer::StaticType());
    Engine::TypeRegistry::Register(BossCamera::StaticType());
    Engine::TypeRegistry::Register(BossCharacterUseItemCatcher::StaticType());
    // Configuration types sit among the other types of their area instead of in a group of their
    // own. BossRageConfig, BotConfig, ItemConfig and MapConfig follow the same habit further down.
    Engine::TypeRegistry::Register(BossConfig::StaticType());
    Engine::TypeRegistry::Register(BossEyes::StaticType());
    Engine::TypeRegistry::Register(BossFieldOfView::StaticType());
    Engine::TypeRegistry::Register(BossGui::StaticType());
    Engine::TypeRegistry::Register(BossGuiAngerBar::StaticType());
    Engine::TypeRegistry::Register(BossGuiMusic::StaticType());
    Engine::TypeRegistry::Register(BossGuiMusicLine::StaticType());
    Engine::TypeRegistry::Register(BossGuiMusicNote::StaticType());
    Engine::TypeRegistry::Register(BossMovement::StaticType());
    Engine::TypeRegistry::Register(BossMusic::StaticType());
    Engine::TypeRegistry::Register(BossMusicLine::StaticType());
    Engine::TypeRegistry::Register(BossMusicNote::StaticType());
    Engine::TypeRegistry::Register(BossSfx::StaticType());
    Engine::TypeRegistry::Register(BossVfx::StaticType());
    Engine::TypeRegistry::Register(BossRage::StaticType());
    Engine::TypeRegistry::Register(BossRageAnimator::StaticType());
    // The unsuffixed attack type has its own line beside the named variants. Each line passes
    // exactly one descriptor, so adding a further variant means adding a line even when the class
    // derives from one already listed.
    Engine::TypeRegistry::Register(BossRageAttack::StaticType());
    Engine::TypeRegistry::Register(BossRageAttackKeppakep::StaticType());
    Engine::TypeRegistry::Register(BossRageAttackMorvantis::StaticType());
    Engine::TypeRegistry::Register(BossRageAttackOskalun::StaticType());
    // No include is named after this class or after the 02 one, nor after the two numbered Zoravel
    // attacks. One header can therefore serve several registrations, and counting includes does
    // not tell how many types are registered; compare class by class instead.
    Engine::TypeRegistry::Register(BossRageAttackOskalun01::StaticType());
    Engine::TypeRegistry::Register(BossRageAttackOskalun02::StaticType());
    Engine::TypeRegistry::Register(BossRageAttackZoravel::StaticType());
    Engine::TypeRegistry::Register(BossRageAttackZoravel01::StaticType());
    Engine::TypeRegistry::Register(BossRageAttackZoravel02::StaticType());
    Engine::TypeRegistry::Register(BossRageBulletAim::StaticType());
    Engine::TypeRegistry::Register(BossRageBulletKeppakep::StaticType());
    Engine::TypeRegistry::Register(BossRageBulletLaser::StaticType());
    Engine::TypeRegistry::Register(BossRageBulletMorvantis::StaticType());
    // The Oskalun bullets are registered as two numbered types, while the Oskalun attacks take
    // three lines, one of them unnumbered. The families are not symmetrical, so do not derive one
    // list from the other.
    Engine::TypeRegistry::Register(BossRageBulletOskalun01::StaticType());
    Engine::TypeRegistry::Register(BossRageBulletOskalun02::StaticType());
    Engine::TypeRegistry::Register(BossRageBulletZoravel::StaticType());
    Engine::TypeRegistry::Register(BossRageCamera::StaticType());
    Engine::TypeRegistry::Register(BossRageConfig::StaticType());
    Engine::TypeRegistry::Register(BossRageGui::StaticType());
    Engine::TypeRegistry::Register(BossRageGuiHealthBar::StaticType());
    Engine::TypeRegistry::Register(BossRageRenderer::StaticType());
    Engine::TypeRegistry::Register(Bot::StaticType());
    Engine::TypeRegistry::Register(BotConfig::StaticType());
    Engine::TypeRegistry::Register(BotLogicBasketball::StaticType());
    Engine::TypeRegistry::Register(BotLogicPhase01::StaticType());
    Engine::TypeRegistry::Register(BotLogicPhase02::StaticType());
    Engine::TypeRegistry::Register(BotMovement::StaticType());
    // CameraManager comes from game/common but is listed here, between the bot and character
    // types. The list does not follow the include order strictly, so search for a class by name
    // before adding it, or it may end up registered twice.
    Engine::TypeRegistry::Register(CameraManager::StaticType());
    Engine::TypeRegistry::Register(Character::StaticType());
    Engine::TypeRegistry::Register(CharacterAnimator::StaticType());
    Engine::TypeRegistry::Register(CharacterItemContainer::StaticType());
    Engine::TypeRegistry::Register(CharacterItemContainerAnimation::StaticType());
    Engine::TypeRegistry::Register(CharacterManager::StaticType());
    Engine::TypeRegistry::Register(CharacterRenderer::StaticType());
    Engine::TypeRegistry::Register(CharacterSfx::StaticType());
    Engine::TypeRegistry::Register(CharacterVfx::StaticType());
    Engine::TypeRegistry::Register(ControlGuiButton::StaticType());
    Engine::TypeRegistry::Register(ControlGuiDrag::StaticType());
    Engine::TypeRegistry::Register(ControlGuiJoystick::StaticType());
    Engine::TypeRegistry::Register(ControlGuiOnScreenButton::StaticType());
    // No preprocessor condition surrounds this line, so DebugSos is registered in every build that
    // compiles this function, exactly like the gameplay types.
    Engine::TypeRegistry::Register(DebugSos::StaticType());
    Engine::TypeRegistry::Register(Loading::StaticType());
    // The last of the three action registrations in this function, after those of
    // AchievementNotification and AudioComponent. It too follows the registration of its own type.
    Loading::RegisterActions();
    Engine::TypeRegistry::Register(LoadingStarter::StaticType());
    // Inside namespace Game the plain name means the class from game/flow/Log.h. The engine's
    // logging, used elsewhere as Engine::Log, is a different entity and has no line here.
    Engine::TypeRegistry::Register(Log::StaticType());
    // MasterInit plays a part in both functions: its type is registered here, and
    // RegisterGameLoadHooks also lets it attach hooks. Removing one of the two calls does not
    // remove the other.
    Engine::TypeRegistry::Register(MasterInit::StaticType());
    Engine::TypeRegistry::Register(MasterSos::StaticType());
    Engine::TypeRegistry::Register(Result::StaticType());
    Engine::TypeRegistry::Register(ResultLose::StaticType());
    Engine::TypeRegistry::Register(ResultWin::StaticType());
    Engine::TypeRegistry::Register(GuiButtonSfx::StaticType());
    Engine::TypeRegistry::Register(GuiFillBar::StaticType());
    Engine::TypeRegistry::Register(GuiNotificationText::StaticType());
    Engine::TypeRegistry::Register(GuiSos::StaticType());
    // The plain, MS and S countdowns are three separate classes with three descriptors, so a
    // change to the set of countdown texts must be made line by line.
    Engine::TypeRegistry::Register(GuiTextTimeCountdown::StaticType());
    Engine::TypeRegistry::Register(GuiTextTimeCountdownMS::StaticType());
    Engine::TypeRegistry::Register(GuiTextTimeCountdownS::StaticType());
    Engine::TypeRegistry::Register(GuiTextVersion::StaticType());
    Engine::TypeRegistry::Register(Item::StaticType());
    Engine::TypeRegistry::Register(ItemAnimation::StaticType());
    // EventItemSelect carries this type through a handle that reads null once the asset is
    // unloaded. Registration concerns the class and not any loaded asset, so it needs no item
    // configuration in memory.
    Engine::TypeRegistry::Register(ItemConfig::StaticType());
    Engine::TypeRegistry::Register(ItemPickupable::StaticType());
    Engine::TypeRegistry::Register(ItemPickupableSpawner::StaticType());
    Engine::TypeRegistry::Register(ItemSelection::StaticType());
    Engine::TypeRegistry::Register(ItemSelectionCell::StaticType());
    Engine::TypeRegistry::Register(ItemSelectionScrollList::StaticType());
    Engine::TypeRegistry::Register(ItemBehaviourActive::StaticType());
    Engine::TypeRegistry::Register(ItemBehaviourBananaPeel::StaticType());
    Engine::TypeRegistry::Register(ItemBehaviourShoot::StaticType());
    Engine::TypeRegistry::Register(ItemBehaviourThrow::StaticType());
    Engine::TypeRegistry::Register(ItemBehaviourThrowArrow::StaticType());
    Engine::TypeRegistry::Register(ItemBehaviourThrowBasketball::StaticType());
    Engine::TypeRegistry::Register(ItemBehaviourThrowExplode::StaticType());
    Engine::TypeRegistry::Register(ItemBehaviourThrowMouse::StaticType());
    Engine::TypeRegistry::Register(ItemBehaviourThrowPuffFish::StaticType());
    Engine::TypeRegistry::Register(ItemBullet::StaticType());
    Engine::TypeRegistry::Register(ItemBulletArrow::StaticType());
    Engine::TypeRegistry::Register(ItemBulletFlame::StaticType());
    Engine::TypeRegistry::Register(ItemReturnPool::StaticType());
    Engine::TypeRegistry::Register(ItemSfx::StaticType());
    Engine::TypeRegistry::Register(ItemSos::StaticType());
    Engine::TypeRegistry::Register(ItemVfx::StaticType());
    Engine::TypeRegistry::Register(Map::StaticType());
    Engine::TypeRegistry::Register(MapConfig::StaticType());
    Engine::TypeRegistry::Register(MapGenerator::StaticType());
    // Listed in the same pass as MapGenerator. The function never looks at the active scene, so
    // moving from Gameplay_Phase_1 to Gameplay_Phase_2 calls for no further registration here.
    Engine::TypeRegistry::Register(MapGeneratorPhase2::StaticType());
    Engine::TypeRegistry::Register(MapItemActive::StaticType());
    Engine::TypeRegistry::Register(MapSos::StaticType());
    // The two map selection types come from game/progress, though they stand next to the map types
    // of game/level.
    Engine::TypeRegistry::Register(MapSelection::StaticType());
    Engine::TypeRegistry::Register(MapSelectionItem::StaticType());
    Engine::TypeRegistry::Register(MiniGameCleanBoard::StaticType());
    Engine::TypeRegistry::Register(MiniGameIntro::StaticType());
    Engine::TypeRegistry::Register(MiniGameMathQuiz::StaticType());
    Engine::TypeRegistry::Register(MiniGameMathQuizItem::StaticType());
    Engine::TypeRegistry::Register(MiniGameMathQuizResult::StaticType());
    Engine::TypeRegistry::Register(MiniGameMathQuizResultItem::StaticType());
    Engine::TypeRegistry::Register(MiniGameSos::StaticType());
    Engine::TypeRegistry::Register(MiniGameViewAutoClose::StaticType());
    Engine::TypeRegistry::Register(Player::StaticType());
    Engine::TypeRegistry::Register(PlayerCamera::StaticType());
    Engine::TypeRegistry::Register(PlayerControl::StaticType());
    Engine::TypeRegistry::Register(PlayerGui::StaticType());
    Engine::TypeRegistry::Register(PlayerGuiControl::StaticType());
    Engine::TypeRegistry::Register(PlayerGuiHeart::StaticType());
    Engine::TypeRegistry::Register(PlayerGuiHeartItem::StaticType());
    Engine::TypeRegistry::Register(PlayerHeart::StaticType());
    Engine::TypeRegistry::Register(PlayerItemHandler::StaticType());
    Engine::TypeRegistry::Register(PlayerItemPickUp::StaticType());
    Engine::TypeRegistry::Register(PlayerMovement::StaticType());
    Engine::TypeRegistry::Register(PlayerMusic::StaticType());
    Engine::TypeRegistry::Register(PlayerSos::StaticType());
    Engine::TypeRegistry::Register(PlayerTrajectory::StaticType());
    Engine::TypeRegistry::Register(Trajectory::StaticType());
    // Used without template arguments despite its name, so this is one concrete class with one
    // descriptor, and no line per pooled type is needed.
    Engine::TypeRegistry::Register(PoolTemplateSharedAutoReturn::StaticType());
    Engine::TypeRegistry::Register(PriceBar::StaticType());
    Engine::TypeRegistry::Register(PriceBarCollect::StaticType());
    Engine::TypeRegistry::Register(PriceSos::StaticType());
    // SettingsInit is included with the other settings headers but has no line here; like
    // GameTimeScale and AchievementHelper, it is used in this file only for its load hooks.
    Engine::TypeRegistry::Register(SettingsButton::StaticType());
    Engine::TypeRegistry::Register(SettingsSlider::StaticType());
    Engine::TypeRegistry::Register(SettingsToggle::StaticType());
    Engine::TypeRegistry::Register(Tutorial::StaticType());
    Engine::TypeRegistry::Register(TutorialGeneral::StaticType());
    Engine::TypeRegistry::Register(TutorialGuiFocus::StaticType());
}

// Passes the same world to each class in turn and keeps no reference to it. Each class chooses
// which hooks to add, so the load phase is not visible here. Call this before the world boots, as
// GameTimeScale requires, and once per world, since there is no guard against a second round of
// hooks.
void RegisterGameLoadHooks(Engine::World& world) {
    // This only stores a hook; Init runs later, in the AfterFirstScene phase, and subscribes to
    // scene changes then. From that point a game paused at scale 0 returns to 1 when the active
    // scene changes. Without this line a pause could carry over into the next scene.
    GameTimeScale::RegisterLoadHooks(world);
    SettingsInit::RegisterLoadHooks(world);
    AchievementHelper::RegisterLoadHooks(world);
    // MasterInit is the last to add its hooks. This order is the order of adding; GameTimeScale
    // shows that a hook's phase is chosen separately, so a position here alone does not tell when
    // the work runs.
    MasterInit::RegisterLoadHooks(world);
}

} // namespace Game
