/*
 * Checks three groups of framework helpers against live engine objects: the combined bounds of a
 * renderer hierarchy, the length of an animator's clip, and the force an explosion puts on a 2D
 * body. Each fixture name is an alias of WorldFixture, so a test builds its objects in that
 * fixture's world and passes them to static helpers. The expected results come from engine getters
 * or from small hand-worked numbers.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "framework/extensions/ExtensionsAnimator.h"
#include "framework/extensions/ExtensionsBody2D.h"
#include "framework/extensions/ExtensionsRenderer.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace VxFramework;

namespace {

using ExtensionsRendererTest = WorldFixture;

TEST_F(ExtensionsRendererTest, BoundsEncloseActiveRenderersOnlyAndDefaultToTheEmptyBox) {
    SceneObject& root = GetWorld().CreateObject("Root");
    root.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    EXPECT_EQ(ExtensionsRenderer::GetRendererBounds(root), Bounds())
        << "no renderer: empty box at the origin";

    // In world space Near stands at (11, 0, 0) and Far at (10, 5, 0), because both inherit the
    // root's offset of 10.
    SceneObject& near = GetWorld().CreateObject("Near", &root.GetTransform());
    near.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    const MeshRenderer& nearRenderer = near.AddComponent<MeshRenderer>();
    SceneObject& far = GetWorld().CreateObject("Far", &root.GetTransform());
    far.GetTransform().SetLocalPosition({0.0f, 5.0f, 0.0f});
    const MeshRenderer& farRenderer = far.AddComponent<MeshRenderer>();
    // Hidden lies far below the others at y = -50, so counting it by mistake would visibly stretch
    // the box downward.
    SceneObject& hidden = GetWorld().CreateObject("Hidden", &root.GetTransform());
    hidden.GetTransform().SetLocalPosition({0.0f, -50.0f, 0.0f});
    hidden.AddComponent<MeshRenderer>();
    hidden.SetActive(false);

    // The box starts from a real renderer rather than from Bounds(), which would pull the origin
    // into the union.
    Bounds expected = nearRenderer.GetBounds();
    expected.Encapsulate(farRenderer.GetBounds());
    EXPECT_EQ(ExtensionsRenderer::GetRendererBounds(root), expected);
    EXPECT_EQ(ExtensionsRenderer::GetRendererBounds(near), nearRenderer.GetBounds());
}

using ExtensionsAnimatorTest = WorldFixture;

TEST_F(ExtensionsAnimatorTest, LengthOfTheFirstClipWithTheExactNameElseZero) {
    auto controller = std::make_unique<AnimatorController>();
    // The first entry carries two different names, and the lookups below find its length of 1.5
    // under the second one, Idle_01.
    controller->Define({}, {{"Idle", "Idle_01", 1.5f, true, 1.0f}, {"Hit", "Hit", 0.5f, false, 1.0f}}, {},
                       "Idle");
    Animator& animator = GetWorld().CreateObject("Skin").AddComponent<Animator>();
    EXPECT_FLOAT_EQ(ExtensionsAnimator::GetLength(&animator, "Hit"), 0.0f) << "no controller";
    animator.SetController(controller.get());
    EXPECT_FLOAT_EQ(ExtensionsAnimator::GetLength(&animator, "Hit"), 0.5f);
    EXPECT_FLOAT_EQ(ExtensionsAnimator::GetLength(&animator, "Idle_01"), 1.5f);
    EXPECT_FLOAT_EQ(ExtensionsAnimator::GetLength(&animator, "hit"), 0.0f) << "names match exactly";
    // A null animator is accepted and gives zero, like a missing controller or an unmatched name.
    EXPECT_FLOAT_EQ(ExtensionsAnimator::GetLength(nullptr, "Hit"), 0.0f);
}

using ExtensionsBody2DTest = WorldFixture;

TEST_F(ExtensionsBody2DTest, ExplosionPullsTowardTheCentreFadingToZeroAtTheRadius) {
    Rigidbody2D& body = GetWorld().CreateObject("Body").AddComponent<Rigidbody2D>();
    body.SetPosition({0.0f, 0.0f});

    // The force falls off linearly: at distance 2 of radius 4 it is 10 * (1 - 2/4) = 5, along +X
    // toward the centre.
    ExtensionsBody2D::AddExplosionForce(body, 10.0f, {2.0f, 0.0f}, 4.0f);
    EXPECT_FLOAT_EQ(body.GetAccumulatedForce().x, 5.0f) << "half the radius gives half the force, toward it";
    EXPECT_FLOAT_EQ(body.GetAccumulatedForce().y, 0.0f);

    // Forces accumulate on the body, so the 5 from the first call has to go before a zero can be
    // checked.
    body.ClearForce();
    ExtensionsBody2D::AddExplosionForce(body, 10.0f, {0.0f, 6.0f}, 4.0f);
    EXPECT_EQ(body.GetAccumulatedForce(), Vector2(0.0f)) << "beyond the radius";

    ExtensionsBody2D::AddExplosionForce(body, 10.0f, {0.0f, 0.0f}, 4.0f);
    EXPECT_TRUE(std::isfinite(body.GetAccumulatedForce().x)) << "a zero distance adds no NaN";
    EXPECT_EQ(body.GetAccumulatedForce(), Vector2(0.0f));

    // At distance 1 the strength is 10 * (1 - 1/4) = 7.5. The modifier of 1 turns the direction
    // (1, 0) into (1, 1), which normalizing splits equally over both axes.
    ExtensionsBody2D::AddExplosionForce(body, 10.0f, {1.0f, 0.0f}, 4.0f, 1.0f, ForceMode2D::Impulse);
    const float component = 7.5f / std::sqrt(2.0f);
    EXPECT_NEAR(body.GetVelocity().x, component, 1e-5f) << "the modifier tilts the direction upward";
    EXPECT_NEAR(body.GetVelocity().y, component, 1e-5f);
    EXPECT_EQ(body.GetAccumulatedForce(), Vector2(0.0f)) << "impulses change the velocity only";
}

} // namespace
