/*
 * Cycles from NextQuestion to a click to CountAnswer, which waits and then either asks again or
 * calls End. The click marks and locks the buttons at once, but the counters change only after the
 * wait, so a time-up in between ends the quiz without that answer. End is reached from the
 * countdown or from the last count; _isEnded lets it act once, and _isWin is set before the view
 * starts to close.
 */
#include "game/minigame/MiniGameMathQuiz.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/tasks/DestroyCancellation.h"
#include "engine/tasks/Waits.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/StaticBus.h"
#include "framework/extensions/ExtensionsArray.h"
#include "game/common/GuiTextTimeCountdown.h"
#include "game/minigame/EventMiniGameAchievement.h"
#include "game/minigame/MiniGameMathQuizItem.h"
#include "game/minigame/MiniGameMathQuizResult.h"

namespace Game {

std::array<int, MiniGameMathQuiz::AnswerCount> MiniGameMathQuiz::Answers(int sum) {
    // Sum 7 gives 7, 8, 6 and 9. The values always differ, so one button is right, and the sum
    // must stay first because NextQuestion gives that entry to the button it remembers as correct.
    return {sum, sum + 1, sum - 1, sum + 2};
}

void MiniGameMathQuiz::OnBegin() {
    MiniGame::OnBegin();
    if (Engine::SceneObject* timerObject = _objTimer.Get()) {
        if (auto* timer = timerObject->GetComponentInChildren<GuiTextTimeCountdown>()) {
            timer->Construct(_duration);
            timer->EventTimeUp().Add(Engine::Delegate<>::Bind<&MiniGameMathQuiz::Timer_EventTimeUp>(this));
        }
    }
    // A wrong number of buttons is logged but does not stop the quiz; the loops below and in
    // NextQuestion keep to the buttons there are.
    if (_items.size() != AnswerCount) {
        Engine::Log::Error("MiniGameMathQuiz on '" + GetSceneObject().GetName() + "' needs " +
                           std::to_string(AnswerCount) + " answer buttons, has " +
                           std::to_string(_items.size()));
    }
    // Must run before NextQuestion, whose shuffle reorders _items: here the letters still follow
    // the authored order, index 2 getting C.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (MiniGameMathQuizItem* item = _items[i].Get()) {
            item->SetIndexText(std::string(1, static_cast<char>('A' + i)));
            item->EventClicked.Add(
                Engine::Delegate<MiniGameMathQuizItem*>::Bind<&MiniGameMathQuiz::Item_EventClicked>(this));
        }
    }
    NextQuestion();
}

void MiniGameMathQuiz::NextQuestion() {
    // The sum is drawn first and then split, so the range limits the answer itself: sum 7 with a =
    // 3 asks for 3 + 4.
    const int sum = Engine::Random::Range(2, 11);
    const int a = Engine::Random::Range(1, sum);
    if (Engine::Text* question = _txtQuestion.Get()) {
        question->SetText(Engine::Format("{0} + {1} = ?", a, sum - a));
    }
    const std::array<int, AnswerCount> answers = Answers(sum);
    // The buttons keep their letters; the shuffle only moves the right answer to a random one.
    VxFramework::ExtensionsArray::Shuffle(_items);
    // The front button after the shuffle receives answers[0], the sum, in the loop below.
    _itemCorrect = _items.empty() ? Engine::Handle<MiniGameMathQuizItem>() : _items.front();
    for (std::size_t i = 0; i < _items.size() && i < answers.size(); ++i) {
        if (MiniGameMathQuizItem* item = _items[i].Get()) {
            item->ShowAnswer(answers[i]);
        }
    }
}

void MiniGameMathQuiz::Item_EventClicked(MiniGameMathQuizItem* item) {
    // The buttons stay clickable while the view closes after a time-up; those clicks count nothing.
    if (item == nullptr || _isEnded) {
        return;
    }
    // Compares the button, not the number it shows.
    const bool correct = item == _itemCorrect.Get();
    item->ShowMark(correct);
    item->SetSelected(true);
    // Locks the clicked button too, so a question gets one answer and starts one CountAnswer.
    for (const auto& handle : _items) {
        if (MiniGameMathQuizItem* button = handle.Get()) {
            button->SetInteractable(false);
        }
    }
    if (!correct) {
        if (MiniGameMathQuizItem* right = _itemCorrect.Get()) {
            right->ShowMark(true);
        }
    }
    // The result display changes at the click, ahead of the counters.
    if (MiniGameMathQuizResult* result = _result.Get()) {
        result->AddItem(correct);
    }
    PlaySfx(correct ? _sfxCorrect : _sfxIncorrect);
    CountAnswer(correct).Forget();
}

Engine::Task<> MiniGameMathQuiz::CountAnswer(bool correct) {
    // The wait is unscaled so that it also ends while game time is paused, and the token ties it
    // to this component, so the counting below does not run on a destroyed quiz.
    co_await Engine::Delay(AnswerShowDuration, Engine::DelayType::Unscaled,
                           Engine::GetCancellationTokenOnDestroy(*this));
    // Time ran out while the answer was shown: the quiz is over and this answer does not count.
    if (_isEnded) {
        co_return;
    }
    // Both counters must be up to date before CanContinue reads them.
    ++_questionAnswered;
    if (correct) {
        ++_questionAnswerCorrect;
    }
    if (CanContinue()) {
        NextQuestion();
    } else {
        End();
    }
}

// With 5 questions and 3 needed: after 3 answers with none right, 2 left + 0 is below 3 and the
// quiz stops as lost; with 1 right, 2 + 1 still reaches 3 and it goes on; with 3 right it stops as
// won.
bool MiniGameMathQuiz::CanContinue() const {
    const bool questionsLeft = _questionAnswered < _questionCount;
    const bool winStillPossible =
        (_questionCount - _questionAnswered) + _questionAnswerCorrect >= _questionQualifyCount;
    const bool notYetWon = _questionAnswerCorrect < _questionQualifyCount;
    return questionsLeft && winStillPossible && notYetWon;
}

void MiniGameMathQuiz::Timer_EventTimeUp() {
    End();
}

void MiniGameMathQuiz::End() {
    if (_isEnded) {
        return;
    }
    _isEnded = true;
    // A positive qualifying number ends the quiz as soon as it is reached, so a time-up before
    // that comes out here as a loss.
    _isWin = _questionAnswerCorrect >= _questionQualifyCount;
    // 3 right of 3 counted earns the achievement; 3 right of 4 wins without it.
    if (_isWin && _questionAnswerCorrect == _questionAnswered) {
        VxFramework::StaticBus<EventMiniGameAchievement>::Post(
            EventMiniGameAchievement(MiniGameAchievementType::MiniGameMathQuiz, 1));
    }
    CloseView();
}

void MiniGameMathQuiz::PlaySfx(const Engine::Handle<VxFramework::AudioConfig>& sfx) {
    if (VxFramework::AudioConfig* config = sfx.Get()) {
        VxFramework::AudioManager::Play(config);
    }
}

void MiniGameMathQuiz::VisitFields(Engine::FieldVisitor& visitor) {
    MiniGame::VisitFields(visitor);
    Engine::VisitField(visitor, "_result", _result);
    Engine::VisitField(visitor, "_items", _items);
    Engine::VisitField(visitor, "_objTimer", _objTimer);
    Engine::VisitField(visitor, "_txtQuestion", _txtQuestion);
    Engine::VisitField(visitor, "_duration", _duration);
    Engine::VisitField(visitor, "_questionCount", _questionCount);
    Engine::VisitField(visitor, "_questionQualifyCount", _questionQualifyCount);
    Engine::VisitField(visitor, "_sfxCorrect", _sfxCorrect);
    Engine::VisitField(visitor, "_sfxIncorrect", _sfxIncorrect);
}

} // namespace Game
