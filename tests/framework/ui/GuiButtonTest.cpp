/*
 * Checks what button and text components bind to when they are created, and what a press then sets
 * off. Each test builds objects under a canvas and adds the component under test last, because it
 * looks for its control or text at creation. Presses go through the engine control, so the whole
 * path from control to click handler runs. The URL tests put a recording launcher in place, so
 * launches are captured as argument lists and no program starts.
 */
#include "framework/ui/GuiButton.h"

#include <gtest/gtest.h>

#include "engine/platform/ProcessLauncher.h"
#include "engine/platform/RecordingProcessLauncher.h"
#include "engine/ui/Text.h"
#include "framework/ui/GuiButtonOpenUrl.h"
#include "framework/ui/GuiText.h"
#include "tests/framework/ui/UiComponentFixture.h"

using namespace Engine;
using namespace VxFramework;
using namespace UiComponentTests;

namespace {

// Calls the base handler first and then counts, so Clicks shows that a press reaches the virtual
// override.
class CountingButton : public GuiButton {
    ENGINE_OBJECT_TYPE(CountingButton, "Tests.CountingButton", GuiButton)
public:
    int Clicks = 0;

protected:
    void Button_OnClick() override {
        GuiButton::Button_OnClick();
        ++Clicks;
    }
};

class GuiButtonTest : public UiComponentFixture {};

TEST_F(GuiButtonTest, ClicksOfTheFirstActiveControlReachTheOverride) {
    Canvas& canvas = MakeCanvas();
    SceneObject& root = MakeChild("Root", canvas);
    SceneObject& hidden = GetWorld().CreateObject("Hidden", &root.GetTransform());
    Button& hiddenControl = hidden.AddComponent<Button>();
    // Hidden is the first child, so a search that ignored the active state would pick its control.
    // It has to be inactive before the button component is added, since the search runs then.
    hidden.SetActive(false);
    SceneObject& visible = GetWorld().CreateObject("Visible", &root.GetTransform());
    Button& control = visible.AddComponent<Button>();

    CountingButton& button = root.AddComponent<CountingButton>();
    EXPECT_EQ(&control, button.Button()) << "an inactive descendant is passed over";
    control.Press();
    control.Press();
    EXPECT_EQ(2, button.Clicks);
    // Activating the earlier control later does not rebind the button, so its press leaves the
    // count at 2.
    hidden.SetActive(true);
    hiddenControl.Press();
    EXPECT_EQ(2, button.Clicks) << "only the control found at creation is bound";
}

TEST_F(GuiButtonTest, WithoutAControlCreationLogsAndClicksNothing) {
    Canvas& canvas = MakeCanvas();
    CountingButton& button = MakeChild("Lonely", canvas).AddComponent<CountingButton>();
    // A missing control is logged as an error and leaves a null pointer; creation itself still
    // completes.
    EXPECT_EQ(nullptr, button.Button());
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "no button control"));
}

TEST_F(GuiButtonTest, OpenUrlButtonLaunchesTheOpenerWithTheAddressAsOneArgument) {
    RecordingProcessLauncher launcher;
    // Declared after the recorder, so it goes out of scope first and never refers to a destroyed
    // launcher.
    ScopedProcessLauncher scoped(launcher);
    Canvas& canvas = MakeCanvas();
    SceneObject& object = MakeChild("Link", canvas);
    Button& control = object.AddComponent<Button>();
    object.AddComponent<GuiButtonOpenUrl>("https://example.com/page?a=1&b=2");
    control.Press();
    ASSERT_EQ(1u, launcher.Launches().size());
    const std::vector<std::string>& arguments = launcher.Launches()[0];
    // The first argument is the opener and the second is the complete address. The & in the query
    // must not split it or be changed.
    ASSERT_EQ(2u, arguments.size());
    EXPECT_EQ("https://example.com/page?a=1&b=2", arguments[1]);
}

TEST_F(GuiButtonTest, OpenUrlButtonRefusesAddressesThatAreNotWebAddresses) {
    RecordingProcessLauncher launcher;
    ScopedProcessLauncher scoped(launcher);
    Canvas& canvas = MakeCanvas();
    // Among the refused forms are a file address, a web address followed by a space and more text,
    // and one preceded by an option. All rounds share one recorder, so a launch in any round also
    // fails the later ones.
    for (const char* url :
         {"", "file:///etc/passwd", "https://a.example/; rm -rf ~", "-x https://a.example"}) {
        SceneObject& object = MakeChild("Link", canvas);
        Button& control = object.AddComponent<Button>();
        object.AddComponent<GuiButtonOpenUrl>(url);
        control.Press();
        EXPECT_TRUE(launcher.Launches().empty()) << url;
    }
}

TEST_F(GuiButtonTest, TextBaseCachesTheTextOfItsOwnObject) {
    Canvas& canvas = MakeCanvas();
    SceneObject& object = MakeChild("Label", canvas);
    Text& text = object.AddComponent<Text>();
    GuiText& label = object.AddComponent<GuiText>();
    EXPECT_EQ(&text, label.Text());

    SceneObject& parent = MakeChild("Parent", canvas);
    // The text lookup stops at the component's own object, unlike the button's search, which goes
    // down to descendants.
    GetWorld().CreateObject("Child", &parent.GetTransform()).AddComponent<Text>();
    EXPECT_EQ(nullptr, parent.AddComponent<GuiText>().Text()) << "a child's text does not count";
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "no text component"));
}

} // namespace
