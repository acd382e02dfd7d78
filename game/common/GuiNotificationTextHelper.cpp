/*
 * Takes a toast from the pool, parents it and starts it. The toast releases itself when it ends,
 * so callers must not release the result. A pointer kept beyond that may refer to an object
 * already showing another message.
 */
#include "game/common/GuiNotificationTextHelper.h"

#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "framework/pool/PoolTemplateShared.h"
#include "framework/view/ViewHelper.h"
#include "game/common/GuiNotificationText.h"
#include "game/common/GuiSos.h"

namespace Game {

GuiNotificationText* GuiNotificationTextHelper::Push(const std::string& text) {
    Engine::TemplateAsset* notificationTemplate = GuiSos::NotificationTemplate();
    if (notificationTemplate == nullptr) {
        Engine::Log::Error("GuiNotificationTextHelper: GuiSos has no notification template");
        return nullptr;
    }
    Engine::SceneObject& instance = VxFramework::PoolTemplateShared::Get(*notificationTemplate);
    auto* notification = instance.GetComponent<GuiNotificationText>();
    if (notification == nullptr) {
        Engine::Log::Error(
            "GuiNotificationTextHelper: the notification template holds no GuiNotificationText");
        // The copy has already been taken from the pool, so this exit has to give it back.
        VxFramework::PoolTemplateShared::Release(&instance);
        return nullptr;
    }
    // Parented before it plays, since the toast's movement works on its local position.
    if (Engine::Transform* container = VxFramework::ViewHelper::GetContainterTransform()) {
        instance.GetTransform().SetParent(container, false);
    }
    notification->Construct(text);
    return notification;
}

} // namespace Game
