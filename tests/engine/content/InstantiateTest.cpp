/*
 * Copies live objects, single components and JSON templates with Instantiate and checks where each
 * copy lands, what its references point at and which creation callbacks run. The fixture puts two
 * parents into the world; MakeOriginal builds a small tree under the first, and WriteBoxTemplate
 * writes a similar tree as content, so both sources can go through the same placements. References
 * within the copied tree must move to the copy, while those leading out of it stay as they are.
 */
#include "engine/content/Instantiate.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/content/ContentContext.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "tests/engine/content/ContentFixture.h"

using namespace Engine;
using namespace ContentTests;

namespace {

// Positions that pass through rotated and scaled parents pick up rounding errors, so a distance
// below 0.0001 counts as equal.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(a - b) < 1e-4f;
}
// For unit quaternions the dot product is the cosine of half the angle between them, so this limit
// accepts about half a degree. The sign is dropped because a quaternion and its negative are the
// same rotation.
bool Near(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

class InstantiateTest : public ContentFixture {
protected:
    InstantiateTest() {
        // The original stands under a moved, turned and scaled parent, so local and world differ.
        _holder = &GetWorld().CreateObject("Holder");
        _holder->GetTransform().SetLocalPosition({10, 0, 0});
        _holder->GetTransform().SetLocalRotation(Quat::Euler(0, 90, 0));
        _holder->GetTransform().SetLocalScale(glm::vec3(2));
        // Turned and moved but not scaled, so a copy placed under it keeps equal local and world
        // scales.
        _newParent = &GetWorld().CreateObject("NewParent");
        _newParent->GetTransform().SetLocalPosition({0, 5, 0});
        _newParent->GetTransform().SetLocalRotation(Quat::Euler(0, 0, 45));
    }

    // Root "Box" (a probe pointing at its child's probe and at an outside object) with a child
    // "Lid" (a probe pointing back at the root), under the holder.
    SceneObject& MakeOriginal() {
        // Stays at the scene root, outside the tree that gets copied, so references to it must
        // survive copying unchanged.
        SceneObject& outside = GetWorld().CreateObject("Outside");
        SceneObject& box = GetWorld().CreateObject("Box", &_holder->GetTransform());
        box.SetTag("Crate");
        box.SetLayer(4);
        // The holder doubles this to (2, 4, 6) before turning about y and moving along x, so the
        // box's world height is 4 while its local height is 2.
        box.GetTransform().SetLocalPosition({1, 2, 3});
        box.GetTransform().SetLocalRotation(Quat::Euler(0, 0, 30));
        // With the holder's scale of 2 the world scale is (2, 4, 2), which lets the tests tell a
        // kept local scale from a kept world scale.
        box.GetTransform().SetLocalScale({1, 2, 1});
        SceneObject& lid = GetWorld().CreateObject("Lid", &box.GetTransform());
        // These two probes bring the construction count to 2 before any copy is made.
        Probe& boxProbe = box.AddComponent<Probe>();
        Probe& lidProbe = lid.AddComponent<Probe>();
        boxProbe.Label = "box";
        // The probes refer to each other, so both have to exist before the handles are set.
        boxProbe.Peer = &lidProbe;
        boxProbe.Target = &outside;
        boxProbe.Anchor = &lid.GetTransform();
        lidProbe.Label = "lid";
        lidProbe.Peer = &boxProbe;
        lidProbe.Target = &box;
        return box;
    }

    // Ids may sit on an object (1), a transform (2) or a component (3), and "_anchor" names the
    // transform directly. Nothing has the id 10 that the lid's "_peer" asks for, so copying this
    // template logs an error and leaves that handle empty. Position, rotation and scale match
    // those of MakeOriginal.
    void WriteBoxTemplate() {
        WriteContent("templates/Box.json", R"({"objects": [
            {"id": 1, "name": "Box",
             "transform": {"position": [1, 2, 3], "rotation": {"euler": [0, 0, 30]}, "scale": [1, 2, 1]},
             "components": [
               {"type": "Probe", "fields": {"_label": "box", "_peer": {"ref": 3}, "_anchor": {"ref": 2}}}],
             "children": [
               {"name": "Lid", "transform": {"id": 2},
                "components": [
                  {"type": "Probe", "id": 3,
                   "fields": {"_label": "lid", "_peer": {"ref": 10}, "_target": {"ref": 1}}}]}]}
        ]})");
    }

    // Both objects belong to the world; the fixture only remembers where they are.
    SceneObject* _holder = nullptr;
    SceneObject* _newParent = nullptr;
};

TEST_F(InstantiateTest, ReferencesInsideTheCopyPointAtTheCopiesAndOthersAreKept) {
    SceneObject& original = MakeOriginal();
    Probe& originalProbe = *original.GetComponent<Probe>();
    // Taken from the original before copying, to be compared with the copy's target afterwards.
    SceneObject& outside = *originalProbe.Target;

    SceneObject& copy = Instantiate(original);
    ASSERT_EQ(_log.Count(LogLevel::Error), 0u) << Errors();
    ASSERT_NE(&copy, &original);
    EXPECT_EQ(copy.GetName(), "Box");
    EXPECT_EQ(copy.GetTag(), "Crate");
    EXPECT_EQ(copy.GetLayer(), 4);
    // Searched for below the copy, so the pointer comparisons that follow hold only if the handles
    // lead to the copy's own lid and not to the original's.
    Transform* lid = copy.GetTransform().Find("Lid");
    ASSERT_NE(lid, nullptr);
    Probe* copyProbe = copy.GetComponent<Probe>();
    Probe* lidProbe = lid->GetSceneObject().GetComponent<Probe>();
    ASSERT_NE(copyProbe, nullptr);
    ASSERT_NE(lidProbe, nullptr);
    EXPECT_EQ(copyProbe->Label, "box");
    EXPECT_EQ(copyProbe->Peer.Get(), lidProbe);
    EXPECT_EQ(copyProbe->Anchor.Get(), lid);
    EXPECT_EQ(copyProbe->Target.Get(), &outside);
    EXPECT_EQ(lidProbe->Peer.Get(), copyProbe);
    EXPECT_EQ(lidProbe->Target.Get(), &copy);
    // The original is untouched.
    EXPECT_EQ(originalProbe.Peer->GetSceneObject().GetTransform().GetParent(), &original.GetTransform());
}

TEST_F(InstantiateTest, TheCopyIsOneCreationBatch) {
    SceneObject& original = MakeOriginal();
    // Drops whatever building the original recorded, leaving only the calls made by the copy.
    _calls.Clear();
    Instantiate(original);
    // Both records say 4, two original probes plus two copies. If each object were created before
    // the next was built, the first would say 3. The root comes before its child.
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"Created box peer=lid constructed=4",
                                                        "Created lid peer=box constructed=4"}));
}

TEST_F(InstantiateTest, AnInactiveOriginalGivesAnInactiveCopyWithoutCallbacks) {
    SceneObject& original = MakeOriginal();
    // Only the root is switched off, yet the lid's probe must stay silent too, since it lies below
    // an inactive object.
    original.SetActive(false);
    _calls.Clear();
    SceneObject& copy = Instantiate(original);
    EXPECT_FALSE(copy.IsActiveSelf());
    EXPECT_TRUE(_calls.Calls().empty());
}

TEST_F(InstantiateTest, EachPlacementOfALiveOriginal) {
    SceneObject& original = MakeOriginal();
    // A reference to the live transform: copying must not move the original, so the expected
    // values can be read from it at any time.
    const Transform& source = original.GetTransform();
    const glm::vec3 position(7, 8, 9);
    const glm::quat rotation = Quat::Euler(0, 45, 0);
    Transform& parent = _newParent->GetTransform();
    // Make is called in the loop, not while the table is built, so every expected pose is worked
    // out before the first copy exists.
    struct Case {
        const char* Name;
        std::function<SceneObject&()> Make;
        Transform* Parent;
        glm::vec3 WorldPosition;
        glm::quat WorldRotation;
    };
    // Without a parent, or with a null one, the copy keeps the original's world pose. Under a
    // parent it reuses the local pose, unless the flag asks for the world pose to stay. An
    // explicit pose is in world space even when a parent is given.
    const Case cases[] = {
        {"scene root", [&]() -> SceneObject& { return Instantiate(original); }, nullptr, source.GetPosition(),
         source.GetRotation()},
        {"under a parent, local", [&]() -> SceneObject& { return Instantiate(original, &parent); }, &parent,
         parent.TransformPoint(source.GetLocalPosition()), parent.GetRotation() * source.GetLocalRotation()},
        {"under a parent, world stays",
         [&]() -> SceneObject& { return Instantiate(original, &parent, true); }, &parent,
         source.GetPosition(), source.GetRotation()},
        {"null parent", [&]() -> SceneObject& { return Instantiate(original, nullptr); }, nullptr,
         source.GetPosition(), source.GetRotation()},
        {"at a pose", [&]() -> SceneObject& { return Instantiate(original, position, rotation); }, nullptr,
         position, rotation},
        {"at a pose under a parent",
         [&]() -> SceneObject& { return Instantiate(original, position, rotation, &parent); }, &parent,
         position, rotation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SceneObject& copy = c.Make();
        const Transform& placed = copy.GetTransform();
        EXPECT_EQ(placed.GetParent(), c.Parent);
        // A copy without a parent must land in the active scene.
        if (c.Parent == nullptr) {
            EXPECT_EQ(&copy.GetScene(), &GetWorld().GetActiveScene());
        }
        EXPECT_TRUE(Near(placed.GetPosition(), c.WorldPosition));
        EXPECT_TRUE(Near(placed.GetRotation(), c.WorldRotation));
    }
    // The world placement keeps the world scale; the local one keeps the local scale.
    EXPECT_TRUE(Near(Instantiate(original).GetTransform().GetLossyScale(), source.GetLossyScale()));
    // Here the copy's local scale is (1, 2, 1), so the holder's factor of 2 is not carried over to
    // the new parent.
    EXPECT_TRUE(Near(Instantiate(original, &parent).GetTransform().GetLocalScale(), source.GetLocalScale()));
    // A pose sets position and rotation only; the scale is the original's local one, again without
    // the holder's factor.
    EXPECT_TRUE(Near(Instantiate(original, position, rotation).GetTransform().GetLocalScale(),
                     source.GetLocalScale()));
}

TEST_F(InstantiateTest, EachPlacementOfATemplate) {
    WriteBoxTemplate();
    const TemplateAsset* box = Resources::Load<TemplateAsset>("templates/Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetName(), "Box");
    // The same pose as in the JSON of WriteBoxTemplate; the two have to be changed together.
    const glm::vec3 stored(1, 2, 3);
    const glm::quat storedRotation = Quat::Euler(0, 0, 30);
    Transform& parent = _newParent->GetTransform();

    // A template has no live parent, so its stored pose is also its world pose at the scene root.
    SceneObject& atRoot = Instantiate(*box);
    EXPECT_EQ(atRoot.GetTransform().GetParent(), nullptr);
    EXPECT_TRUE(Near(atRoot.GetTransform().GetPosition(), stored));
    EXPECT_TRUE(Near(atRoot.GetTransform().GetRotation(), storedRotation));

    // With a parent alone, the stored pose is taken as local to that parent.
    SceneObject& local = Instantiate(*box, &parent);
    EXPECT_EQ(local.GetTransform().GetParent(), &parent);
    EXPECT_TRUE(Near(local.GetTransform().GetLocalPosition(), stored));
    EXPECT_TRUE(Near(local.GetTransform().GetLocalRotation(), storedRotation));

    // The flag makes the stored pose a world pose, so the parent's turn and height must not show
    // in the result.
    SceneObject& world = Instantiate(*box, &parent, true);
    EXPECT_EQ(world.GetTransform().GetParent(), &parent);
    EXPECT_TRUE(Near(world.GetTransform().GetPosition(), stored));
    EXPECT_TRUE(Near(world.GetTransform().GetRotation(), storedRotation));

    // The given pose replaces the stored position and rotation and is meant in world space, while
    // the stored scale is kept.
    SceneObject& posed = Instantiate(*box, glm::vec3(4, 5, 6), Quat::Euler(0, 10, 0), &parent);
    EXPECT_EQ(posed.GetTransform().GetParent(), &parent);
    EXPECT_TRUE(Near(posed.GetTransform().GetPosition(), glm::vec3(4, 5, 6)));
    EXPECT_TRUE(Near(posed.GetTransform().GetRotation(), Quat::Euler(0, 10, 0)));
    EXPECT_TRUE(Near(posed.GetTransform().GetLocalScale(), glm::vec3(1, 2, 1)));
}

TEST_F(InstantiateTest, TemplateCopiesResolveTheirReferencesAndReportErrorsOnce) {
    WriteBoxTemplate();
    const TemplateAsset* box = Resources::Load<TemplateAsset>("templates/Box");
    ASSERT_NE(box, nullptr);
    _calls.Clear();
    SceneObject& first = Instantiate(*box);
    SceneObject& second = Instantiate(*box);
    // "_peer": {"ref": 10} on the lid names no object of the template.
    EXPECT_EQ(_log.Count(LogLevel::Error), 1u) << Errors();
    // The path starts in the template's own file and leads to the bad field. Two copies were made
    // but the error appears once.
    EXPECT_TRUE(HasError(
        ContentFile("templates/Box.json") +
        ": objects[0].children[0].components[0].fields._peer: no object or component has the id 10"));
    // Each copy's handles must stay within its own tree; a second copy pointing into the first
    // would fail here.
    for (SceneObject* copy : {&first, &second}) {
        Probe* probe = copy->GetComponent<Probe>();
        Transform* lid = copy->GetTransform().Find("Lid");
        ASSERT_NE(lid, nullptr);
        Probe* lidProbe = lid->GetSceneObject().GetComponent<Probe>();
        EXPECT_EQ(probe->Peer.Get(), lidProbe);
        EXPECT_EQ(probe->Anchor.Get(), lid);
        EXPECT_EQ(lidProbe->Target.Get(), copy);
    }
    // The first copy counts only to 2, so loading the template constructed no probe, and the
    // second brings the count to 4. The lid has no peer because its reference could not be
    // resolved, while the box already sees its lid's label.
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"Created box peer=lid constructed=2",
                                                        "Created lid peer=none constructed=2",
                                                        "Created box peer=lid constructed=4",
                                                        "Created lid peer=none constructed=4"}));
}

TEST_F(InstantiateTest, ACopiedComponentGivesItsCounterpartInTheCopy) {
    SceneObject& original = MakeOriginal();
    Probe& lidProbe = *original.GetComponent<Probe>()->Peer;
    // Passing a component copies the object it sits on and returns the matching component of that
    // copy. The parent argument applies to the copied object, as the parent check below confirms.
    Probe* copy = Instantiate(lidProbe, &_newParent->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &lidProbe);
    EXPECT_EQ(copy->Label, "lid");
    EXPECT_EQ(copy->GetSceneObject().GetName(), "Lid");
    EXPECT_EQ(copy->GetTransform().GetParent(), &_newParent->GetTransform());
    // The lid's object alone is copied; its reference to the box (outside the copy) is kept.
    EXPECT_EQ(copy->Target.Get(), &original);
}

TEST_F(InstantiateTest, DesignerListenersOfACopyTargetTheCopy) {
    SceneObject& original = GetWorld().CreateObject("Button");
    // A child of the button, so it belongs to the copied tree and the listener's target has a
    // counterpart there.
    SceneObject& light = GetWorld().CreateObject("Light", &original.GetTransform());
    Probe& probe = original.AddComponent<Probe>();
    ContentContext context("button.json");
    context.SetLocalIdsAllowed(true);
    // Gives the light the id that the listener's "ref" uses; it has to be known before the fields
    // are read.
    context.AddLocalId(1, light);
    const nlohmann::json fields = nlohmann::json::parse(
        R"({"_onClick": {"listeners": [{"target": {"ref": 1}, "action": "SetActive", "argument": false}]}})");
    JsonFieldReader reader(fields, "fields", context);
    // Fills the live probe through the same visitor method that loading uses, with the reader as
    // visitor.
    probe.VisitFields(reader);

    SceneObject& copy = Instantiate(original);
    SceneObject& copiedLight = copy.GetTransform().Find("Light")->GetSceneObject();
    // Invokes only the copy's event. Had its listener kept the old target, the original light
    // would go out instead, which the two checks below tell apart.
    copy.GetComponent<Probe>()->OnClick.Invoke();
    EXPECT_FALSE(copiedLight.IsActiveSelf());
    EXPECT_TRUE(light.IsActiveSelf());
}

TEST_F(InstantiateTest, ADestroyedOriginalOrParentIsAProgrammingError) {
    SceneObject& original = MakeOriginal();
    SceneObject& doomed = GetWorld().CreateObject("Doomed");
    GetWorld().DestroyImmediate(doomed);
    EXPECT_THROW(Instantiate(doomed), DeadHandleError);
    // The original is alive here, so the error can only come from the destroyed parent.
    EXPECT_THROW(Instantiate(original, &doomed.GetTransform()), DeadHandleError);
}

} // namespace
