/*
 * Plays the sum quiz by pressing its answer buttons and checks the questions, the marks shown and
 * the moment the game ends. The constructor opens the shipped view and waits until its buttons
 * take clicks. A press shows its marks at once, but the answer is counted after
 * AnswerShowDuration, so the tests step past that time before reading the count. The final result
 * reaches the fixture's journal later still, when the view has closed.
 */
#include "game/minigame/MiniGameMathQuiz.h"

#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/common/GuiTextTimeCountdown.h"
#include "game/minigame/MiniGameMathQuizItem.h"
#include "game/minigame/MiniGameMathQuizResult.h"
#include "game/minigame/MiniGameMathQuizResultItem.h"
#include "tests/game/minigame/MiniGameFixture.h"

using Game::MiniGameMathQuiz;
using Game::MiniGameMathQuizItem;

namespace {

constexpr const char* s_quizPath = "templates/minigame/MiniGameMathQuiz";

class MiniGameMathQuizTest : public MiniGameTests::MiniGameFixture {
protected:
    MiniGameMathQuizTest() {
        _view = PushView(s_quizPath);
        // The buttons take clicks once the view has opened.
        StepSeconds(0.35f);
        // A constructor cannot hold fatal assertions, so a failed push leaves _quiz null and the
        // tests assert on it before use.
        if (_view != nullptr) {
            _quiz = _view->GetSceneObject().GetComponent<MiniGameMathQuiz>();
            _items = _view->GetSceneObject().GetComponentsInChildren<MiniGameMathQuizItem>();
        }
    }

    // The question on show is well formed: "a + b = ?" with a, b >= 1 and a + b in [2, 10], the right
    // answer on the button the quiz holds as right, and the four answers sum, sum + 1, sum - 1, sum + 2.
    void ExpectSoundQuestion() const {
        const std::string question = _view->GetSceneObject()
                                         .GetTransform()
                                         .Find("Panel/Question")
                                         ->GetSceneObject()
                                         .GetComponent<Engine::Text>()
                                         ->GetText();
        std::smatch match;
        // The whole text must match, so the two groups hold digits alone when stoi reads them.
        ASSERT_TRUE(std::regex_match(question, match, std::regex(R"((\d+) \+ (\d+) = \?)"))) << question;
        const int a = std::stoi(match[1]);
        const int b = std::stoi(match[2]);
        EXPECT_GE(a, 1);
        EXPECT_GE(b, 1);
        const int sum = a + b;
        EXPECT_GE(sum, 2);
        EXPECT_LE(sum, 10);
        ASSERT_NE(_quiz->ItemCorrect(), nullptr);
        EXPECT_EQ(_quiz->ItemCorrect()->Answer(), sum);
        std::vector<int> shown;
        // Run before each answer, this also shows that the marks of the previous question are gone
        // and its buttons are enabled again.
        for (MiniGameMathQuizItem* item : _items) {
            shown.push_back(item->Answer());
            EXPECT_FALSE(item->IsCorrectMarkShown());
            EXPECT_FALSE(item->IsIncorrectMarkShown());
            EXPECT_TRUE(item->Button()->GetInteractable());
        }
        // Sorted because the right answer may sit on any button. A sum of 7 gives 6, 7, 8, 9, and
        // the smallest sum, 2, gives 1, 2, 3, 4, so no answer falls below 1.
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, (std::vector<int>{sum - 1, sum, sum + 1, sum + 2}));
    }

    // Returns the first item that is not the right one; null if there is none.
    MiniGameMathQuizItem* AnyWrongItem() const {
        for (MiniGameMathQuizItem* item : _items) {
            if (item != _quiz->ItemCorrect()) {
                return item;
            }
        }
        return nullptr;
    }

    void Answer(bool right) {
        MiniGameMathQuizItem* item = right ? _quiz->ItemCorrect() : AnyWrongItem();
        ASSERT_NE(item, nullptr);
        item->Button()->Press();
    }

    // One entry for each result mark in the view, in the order the children are found, true for a
    // right answer.
    std::vector<bool> ResultMarks() const {
        std::vector<bool> marks;
        for (const auto* mark :
             _view->GetSceneObject().GetComponentsInChildren<Game::MiniGameMathQuizResultItem>()) {
            marks.push_back(mark->IsCorrect());
        }
        return marks;
    }

    VxFramework::View* _view = nullptr;
    MiniGameMathQuiz* _quiz = nullptr;
    std::vector<MiniGameMathQuizItem*> _items;
};

TEST_F(MiniGameMathQuizTest, AnswersAreTheSumAndThreeNeighboursInOrder) {
    // The order is sum, sum + 1, sum - 1, sum + 2, with the right answer first; placing them on
    // buttons is a separate step.
    EXPECT_EQ(MiniGameMathQuiz::Answers(2), (std::array<int, 4>{2, 3, 1, 4}));
    EXPECT_EQ(MiniGameMathQuiz::Answers(10), (std::array<int, 4>{10, 11, 9, 12}));
}

// One run of the quiz. Answers lists the presses in order, true for right, and must stop exactly
// where the quiz is decided. Name becomes part of the test's name, so it has to be unique and free
// of spaces and punctuation.
struct QuizCase {
    const char* Name;
    std::vector<bool> Answers;
    bool IsWin;
    bool CountsAchievement;
};

class MiniGameMathQuizRunTest : public MiniGameMathQuizTest,
                                public ::testing::WithParamInterface<QuizCase> {};

TEST_P(MiniGameMathQuizRunTest, EndsAsSoonAsTheOutcomeIsDecided) {
    const QuizCase& c = GetParam();
    ASSERT_NE(_quiz, nullptr);
    ASSERT_EQ(_items.size(), 4u);
    // Remembers each button's letter by item, to compare after every question.
    std::map<const MiniGameMathQuizItem*, std::string> letters;
    for (const MiniGameMathQuizItem* item : _items) {
        letters[item] = item->IndexText();
    }
    std::vector<std::string> sortedLetters;
    for (const auto& [item, letter] : letters) {
        sortedLetters.push_back(letter);
    }
    // The map is ordered by pointer, which says nothing about letters, hence the sort.
    std::sort(sortedLetters.begin(), sortedLetters.end());
    EXPECT_EQ(sortedLetters, (std::vector<std::string>{"A", "B", "C", "D"}));

    for (std::size_t i = 0; i < c.Answers.size(); ++i) {
        SCOPED_TRACE("answer " + std::to_string(i + 1));
        ExpectSoundQuestion();
        // Kept before the press, because the quiz holds another right item once the next question
        // is up.
        MiniGameMathQuizItem* right = _quiz->ItemCorrect();
        MiniGameMathQuizItem* clicked = c.Answers[i] ? right : AnyWrongItem();
        clicked->Button()->Press();
        EXPECT_TRUE(c.Answers[i] ? clicked->IsCorrectMarkShown() : clicked->IsIncorrectMarkShown());
        EXPECT_TRUE(right->IsCorrectMarkShown()) << "the right answer is always shown";
        EXPECT_EQ(clicked->BackgroundSprite()->GetName(), "button_selected");
        // All four buttons are locked while the answer is shown, so a question cannot be answered
        // twice.
        for (MiniGameMathQuizItem* item : _items) {
            EXPECT_FALSE(item->Button()->GetInteractable());
        }
        EXPECT_EQ(_quiz->QuestionAnswered(), static_cast<int>(i)) << "counted only after the answer is shown";
        // The extra 0.05 s, three frames, carries the step safely past the end of the display.
        StepSeconds(MiniGameMathQuiz::AnswerShowDuration + 0.05f);
        EXPECT_EQ(_quiz->QuestionAnswered(), static_cast<int>(i + 1));
        // False after each earlier answer and true after the last, so the quiz ends neither too
        // soon nor too late.
        EXPECT_EQ(_quiz->IsEnded(), i + 1 == c.Answers.size());
        for (const MiniGameMathQuizItem* item : _items) {
            EXPECT_EQ(item->IndexText(), letters[item]) << "letters stay on their buttons";
        }
    }
    // There are as many marks as answers given; questions that were never reached leave none.
    EXPECT_EQ(ResultMarks(), c.Answers);
    EXPECT_TRUE(_completed.empty()) << "reported at the view's close end";
    StepSeconds(0.5f);
    EXPECT_EQ(_completed, (std::vector<bool>{c.IsWin}));
    EXPECT_EQ(_achievements.size(), c.CountsAchievement ? 1u : 0u);
    if (c.CountsAchievement) {
        EXPECT_EQ(_achievements[0], 12);
    }
    EXPECT_EQ(_container->GetTopView(), nullptr);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
}

// The cases fit a win at three right out of five questions. With one right and two wrong, 1 + 2
// left = 3 can still win; a third wrong leaves 1 + 1 = 2, so the quiz ends after four answers. The
// achievement needs a win without a wrong answer, so a single mistake at the start already loses
// it.
INSTANTIATE_TEST_SUITE_P(
    Answers, MiniGameMathQuizRunTest,
    ::testing::Values(QuizCase{"ThreeRight", {true, true, true}, true, true},
                      QuizCase{"ThreeWrong", {false, false, false}, false, false},
                      QuizCase{"WonAfterTwoWrong", {true, false, false, true, true}, true, false},
                      QuizCase{"LostWhenTooFewQuestionsAreLeft", {true, false, false, false}, false, false},
                      QuizCase{"WrongThenThreeRight", {false, true, true, true}, true, false}),
    [](const ::testing::TestParamInfo<QuizCase>& info) { return std::string(info.param.Name); });

// Two right answers are counted and a third is on show when time runs out; counted, it would have
// made a win.
TEST_F(MiniGameMathQuizTest, TimeUpWhileAnAnswerIsShownEndsWithoutCountingIt) {
    ASSERT_NE(_quiz, nullptr);
    Answer(true);
    StepSeconds(1.05f);
    Answer(true);
    StepSeconds(1.05f);
    Answer(true);
    auto* timer = _view->GetSceneObject().GetComponentInChildren<Game::GuiTextTimeCountdown>();
    ASSERT_NE(timer, nullptr);
    EXPECT_GT(timer->TimeRemain(), 40.0f) << "runs on real time while game time is paused";
    // Restarts the countdown with 1 ms, less than one frame, so the two steps below run it out
    // while the third answer is still shown.
    timer->Construct(0.001f);
    Step(2, Frame);
    EXPECT_TRUE(_quiz->IsEnded());
    EXPECT_EQ(_quiz->QuestionAnswered(), 2);
    EXPECT_FALSE(_quiz->IsWin());
    // Clicks while the view closes count nothing.
    _items[0]->Button()->Press();
    // Long enough for the third answer's display to have ended as well, so a late count or a
    // second result would be seen here.
    StepSeconds(1.1f);
    EXPECT_EQ(_completed, (std::vector<bool>{false}));
    EXPECT_TRUE(_achievements.empty());
}

} // namespace
