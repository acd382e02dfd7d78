#pragma once
// The sums quiz: questions "a + b = ?" with four answers on lettered buttons, against a real-time
// countdown. Each answer is marked, counted one second later, and the quiz goes on while a win is
// still possible and not yet reached, up to the question limit. Winning needs the qualifying number
// of right answers; a win without a wrong answer also counts towards its achievement. The quiz ends
// once (time up or the last count), then closes its view, which reports the outcome.
// Content fields: "_result" (MiniGameMathQuizResult), "_items" (the four MiniGameMathQuizItem),
// "_objTimer" (object holding the countdown), "_txtQuestion" (text), "_duration" (s, default 50),
// "_questionCount" (default 5), "_questionQualifyCount" (default 3), "_sfxCorrect", "_sfxIncorrect"
// (audio configs).
#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "game/minigame/MiniGame.h"

namespace Engine {
class SceneObject;
class Text;
} // namespace Engine

namespace VxFramework {
class AudioConfig;
}

namespace Game {

class MiniGameMathQuizItem;
class MiniGameMathQuizResult;

class MiniGameMathQuiz final : public MiniGame {
    ENGINE_OBJECT_TYPE(MiniGameMathQuiz, "Game.MiniGameMathQuiz", MiniGame)
public:
    // Real-time seconds between an answer and its count (and the next question).
    static constexpr float AnswerShowDuration = 1.0f;

    // Answers to a question, one per button.
    static constexpr std::size_t AnswerCount = 4;

    // The answers of a question with the given sum, in button order before the shuffle: the sum,
    // then three wrong ones.
    static std::array<int, AnswerCount> Answers(int sum);

    // Questions answered and counted so far.
    int QuestionAnswered() const { return _questionAnswered; }
    // Right answers counted so far.
    int QuestionAnswerCorrect() const { return _questionAnswerCorrect; }
    // The button holding the current question's right answer; null before the first question.
    MiniGameMathQuizItem* ItemCorrect() const { return _itemCorrect.Get(); }
    // True once the quiz has ended.
    bool IsEnded() const { return _isEnded; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // The base's step, then the countdown, the letters and the first question.
    void OnBegin() override;

private:
    void NextQuestion();
    void Item_EventClicked(MiniGameMathQuizItem* item);
    Engine::Task<> CountAnswer(bool correct);
    bool CanContinue() const;
    void Timer_EventTimeUp();
    void End();
    void PlaySfx(const Engine::Handle<VxFramework::AudioConfig>& sfx);

    Engine::Handle<MiniGameMathQuizResult> _result;
    std::vector<Engine::Handle<MiniGameMathQuizItem>> _items;
    Engine::Handle<Engine::SceneObject> _objTimer;
    Engine::Handle<Engine::Text> _txtQuestion;
    float _duration = 50.0f;
    int _questionCount = 5;
    int _questionQualifyCount = 3;
    Engine::Handle<VxFramework::AudioConfig> _sfxCorrect;
    Engine::Handle<VxFramework::AudioConfig> _sfxIncorrect;

    Engine::Handle<MiniGameMathQuizItem> _itemCorrect;
    int _questionAnswered = 0;
    int _questionAnswerCorrect = 0;
    bool _isEnded = false;
};

} // namespace Game
