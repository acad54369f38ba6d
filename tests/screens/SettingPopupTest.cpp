/*
 * Drives the settings dialog as a player would, by pressing real buttons, and checks what comes of
 * it: sound volumes, stored switches, log lines, scene requests and replay signals. Each dialog is
 * opened through the top bar's button, which goes through the popup controller, and the tests let
 * a second pass for popups to open or close. Replay adds a second popup, a question whose answer
 * decides whether the signal is raised. Two subscriptions made in SetUp collect the analytics
 * calls and count the replays; they write into the fixture and so have to be dropped before it
 * goes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/LogEventController.h"
#include "core/state/GameState.h"
#include "persistence/CommonText.h"
#include "persistence/CommonValue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "playkit/FlowTestFixture.h"
#include "playkit/popup/PopupConfig.h"
#include "playkit/popup/PopupController.h"
#include "screens/hud/PlayTopHUD.h"
#include "screens/hud/PlayTopHudBuilder.h"
#include "screens/popups/QuestionPopup.h"
#include "screens/popups/QuestionPopupTemplate.h"
#include "screens/settings/SettingPopup.h"
#include "screens/settings/SettingPopupTemplate.h"
#include "screens/settings/ToggleButton.h"

namespace {

using PuzzleGame::UserProgress;

class SettingPopupTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        config.Register(PopupType::Popup_Setting, MakeSettingPopupTemplate());
        // The question is registered next to the dialog because replay asks it through the same
        // controller; a test below shows what happens when it is not there.
        config.Register(PopupType::Popup_Question, MakeQuestionPopupTemplate());
        controller = world->CreateObject("Popup Controller")->AddComponent<PopupController>();
        controller->SetPopupConfig(&config);
        controller->SetPopupCanvasTransform(world->CreateObject("Popup Canvas"));
        world->Instantiate(
            {"Canvas", [this](Engine::Object& root) { hud = BuildPlayTopHud(root).hud; }});
        // Both handlers capture the fixture and hang on events reached through static functions,
        // which can outlive a single test.
        calls = {LogEventController::CallObserved(),
                 [this](const LogEventController::Call& call) { events.push_back(call); }};
        replays = {SettingPopup::ReplayRequested(), [this] { ++replayCount; }};
        // Both volumes start at their normal values, so a switch test that reads 0 afterwards has
        // seen a real change.
        SoundController::SetSoundEffectVolume(CommonValue::VOLUME_SFX);
        SoundController::SetBackgroundMusicVolume(CommonValue::VOLUME_BGM);
    }

    void TearDown() override {
        // The subscriptions go first, so that nothing raised during the rest of the shutdown
        // reaches the fixture's members.
        calls.Reset();
        replays.Reset();
        LogEventController::Reset();
        FlowTest::TearDown();
    }

    // The player presses the settings button of the top bar and waits for the dialog.
    SettingPopup* OpenFromTopBar() {
        hud->settingButton->Press();
        // One second is enough for the opening to finish, after which the dialog takes input.
        world->RunFor(1.0);
        if (controller->OpenedAllPopups().empty())
            return nullptr;
        // The last entry is the popup opened most recently; the cast gives nullptr if it is of
        // another type.
        return dynamic_cast<SettingPopup*>(controller->OpenedAllPopups().back().popup);
    }

    // The question open now, once it takes input; nullptr when none is asked.
    QuestionPopup* AskedQuestion() {
        world->RunFor(1.0);
        // Searched by type and not by position, so it does not matter whether the settings dialog
        // is still in the list.
        for (const PopupData& open : controller->OpenedAllPopups()) {
            if (open.popupType == PopupType::Popup_Question)
                return dynamic_cast<QuestionPopup*>(open.popup);
        }
        return nullptr;
    }

    // Replay, then the answer to the question it asks.
    void Restart(bool confirm) {
        OpenFromTopBar()->replayButton->Press();
        QuestionPopup* question = AskedQuestion();
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on with its
        // own checks.
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->questionText->GetText(), SettingPopup::kRestartQuestion);
        // This looks at the count for the whole test, so Restart can be called again only if no
        // earlier call confirmed.
        EXPECT_EQ(replayCount, 0) << "nothing ends before the player says so";
        if (confirm)
            question->confirmButton->Press();
        else
            question->closeButtons.front()->Press();
        world->RunFor(1.0);
    }

    // A classic game in progress with this best score and number of tries.
    void PlayClassic(int topScore, int tries) {
        auto state = std::make_shared<PuzzleGame::Gameplay::GameState>();
        // Reaching the top score first and then going back to 0 leaves a game that has a best
        // score but no points yet.
        state->SetScore(topScore);
        state->SetScore(0);
        state->SetGameTryCount(tries);
        UserProgress::Current().SetGameState(UserProgress::kClassicGameId, state);
        UserProgress::Current().SetCurrentGameId(UserProgress::kClassicGameId);
    }

    // Finds the first server event of that name and passes over calls made to other sinks. The
    // pointer leads into the vector, so an event recorded later may make it invalid.
    const LogEventController::Call* FindEvent(const std::string& name) const {
        for (const auto& call : events) {
            if (call.sink == LogEventController::Sink::Quillo && call.eventName == name)
                return &call;
        }
        return nullptr;
    }

    PopupConfig config;
    PopupController* controller = nullptr;
    PlayTopHUD* hud = nullptr;
    std::vector<LogEventController::Call> events;
    // Declared after the vector their handler fills, the subscriptions are also destroyed before
    // it.
    Engine::EventSubscription<const LogEventController::Call&> calls;
    Engine::EventSubscription<> replays;
    int replayCount = 0;
};

TEST_F(SettingPopupTest, TheTopBarsButtonClicksAndOpensTheDialogReadyForInput) {
    SettingPopup* popup = OpenFromTopBar();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->GetObject()->ActiveSelf());
    EXPECT_FALSE(popup->IsOpening());
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(SettingPopupTest, TheTopBarsButtonListensOnlyWhileTheBarIsEnabled) {
    hud->SetEnabled(false);
    // Disabling the bar has to take its listener off the button, not just ignore the press.
    EXPECT_TRUE(hud->settingButton->OnClick().Empty());
    hud->SetEnabled(true);
    hud->settingButton->Press();
    // Exactly one click after switching off and on again shows that the listener was added once
    // and not twice.
    EXPECT_EQ(Clicks(), 1);
}

// The two switches, one row each: the toggle is on while its sound is muted.
struct SwitchCase {
    const char* name;
    // Pointers to members let the same test bodies run for either switch: this one picks the
    // toggle in the dialog, the next one the volume getter of the audio player.
    ToggleButton* SettingPopup::*toggle;
    float (Engine::Audio::IAudioPlayer::*volume)() const;
    float normalVolume;
    const char* storedKey;
    const char* mutedLine;
    const char* playedLine;
};

// Brings the dialog fixture and the switch parameter together; GetParam gives the row being
// tested.
class SettingSwitchTest : public SettingPopupTest,
                          public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SettingSwitchTest, TurningTheToggleOnMutesAndStoresTheSwitch) {
    const SwitchCase& c = GetParam();
    SettingPopup* popup = OpenFromTopBar();
    ToggleButton* toggle = popup->*c.toggle;
    ASSERT_FALSE(toggle->IsOn());
    EXPECT_FALSE(toggle->checkedContentObject->ActiveSelf());

    toggle->button->Press();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(toggle->checkedContentObject->ActiveSelf());
    EXPECT_EQ((player->*c.volume)(), 0.0f);
    EXPECT_TRUE(log.Contains(c.mutedLine));
    // Muting has to reach the stored progress as well as the player, or the choice would be lost
    // with the process.
    EXPECT_TRUE(StoredProgressFlag(c.storedKey));
}

TEST_P(SettingSwitchTest, TurningTheToggleOffUnmutesAtTheNormalVolume) {
    const SwitchCase& c = GetParam();
    ToggleButton* toggle = OpenFromTopBar()->*c.toggle;
    toggle->button->Press();
    // The second press undoes the first, and the volume must return to the normal value of that
    // sound, not to a common full volume.
    toggle->button->Press();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ((player->*c.volume)(), c.normalVolume);
    EXPECT_TRUE(log.Contains(c.playedLine));
    EXPECT_FALSE(StoredProgressFlag(c.storedKey));
}

TEST_P(SettingSwitchTest, TheDialogOpensWithTheToggleOnWhenTheSoundIsMuted) {
    const SwitchCase& c = GetParam();
    SettingPopup* popup = OpenFromTopBar();
    (popup->*c.toggle)->button->Press();
    popup->Close();
    world->RunFor(1.0);

    SettingPopup* again = OpenFromTopBar();
    // The controller hands back the same popup object, so what the toggle shows has to be right on
    // a reused dialog too.
    EXPECT_EQ(again, popup);
    EXPECT_TRUE((again->*c.toggle)->IsOn());
    EXPECT_TRUE((again->*c.toggle)->checkedContentObject->ActiveSelf());
}

// The last argument names each case after its row, giving test names that end in Effects or Music;
// gtest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Switches, SettingSwitchTest,
    ::testing::Values(SwitchCase{"Effects", &SettingPopup::effectCountToggleButton,
                                 &Engine::Audio::IAudioPlayer::EffectsVolume,
                                 CommonValue::VOLUME_SFX, "isSFXMuted", "System: SFX Muted",
                                 "System: SFX Played"},
                      SwitchCase{"Music", &SettingPopup::musicToggleButton,
                                 &Engine::Audio::IAudioPlayer::MusicVolume, CommonValue::VOLUME_BGM,
                                 "isBackgroundMusicMuted", "System: BGM Muted",
                                 "System: BGM Played"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingPopupTest, HomeClosesTheDialogAndAsksForTheMainScene) {
    // An empty scene is enough, since the request is only accepted for a name that is registered.
    world->RegisterScene(CommonText::NAME_SCENE_MAIN, [](Engine::Scene&) {});
    SettingPopup* popup = OpenFromTopBar();
    popup->homeButton->Press();
    EXPECT_TRUE(popup->IsClosing());
    // The load is still waiting after the press: the button files a request and the scene does not
    // change within the call.
    EXPECT_EQ(world->PendingSceneLoad(), std::optional<std::string>(CommonText::NAME_SCENE_MAIN));
}

TEST_F(SettingPopupTest, HomeWithoutAMainSceneIsRefusedWithALogLine) {
    OpenFromTopBar()->homeButton->Press();
    EXPECT_FALSE(world->PendingSceneLoad().has_value());
    EXPECT_TRUE(log.Contains("'Main Scene' couldn't be loaded"));
}

TEST_F(SettingPopupTest, ReplayInTheClassicGameAsksThenLogsTheStartAndAsksForTheRestart) {
    PlayClassic(840, 6);
    Restart(true);

    EXPECT_EQ(replayCount, 1);
    const LogEventController::Call* start = FindEvent(CommonText::NAME_EVENT_GAME_START);
    ASSERT_NE(start, nullptr);
    // Each parameter becomes one line of text, whole numbers without decimals, so a single
    // comparison covers names, values and order.
    std::vector<std::string> seen;
    for (const auto& param : start->params)
        seen.push_back(param.Key + "=" +
                       (param.StringValue ? *param.StringValue
                                          : std::to_string(static_cast<int>(*param.NumericValue))));
    // 840 and 6 are the best score and the number of tries given to PlayClassic, although the
    // current score is 0.
    EXPECT_EQ(seen, (std::vector<std::string>{"connected_days=0", "highscore=840", "playcount=6",
                                              "category=replay"}));
}

TEST_F(SettingPopupTest, ReplayInAnAdventureLevelAsksThenRestartsItWithoutAClassicStart) {
    UserProgress::Current().SetCurrentGameId("ViredOdeza_Adventure");
    Restart(true);
    EXPECT_EQ(replayCount, 1);
    // The replay signal is raised for an adventure level too, but the start event belongs to the
    // classic game alone.
    EXPECT_EQ(FindEvent(CommonText::NAME_EVENT_GAME_START), nullptr);
}

TEST_F(SettingPopupTest, DecliningTheRestartQuestionKeepsTheGame) {
    for (const char* gameId : {UserProgress::kClassicGameId, UserProgress::kAdventureGameId}) {
        SCOPED_TRACE(gameId);
        PlayClassic(840, 6);
        // Has to follow PlayClassic, which makes the classic game the current one.
        UserProgress::Current().SetCurrentGameId(gameId);
        Restart(false);
        EXPECT_EQ(replayCount, 0);
        EXPECT_EQ(FindEvent(CommonText::NAME_EVENT_GAME_START), nullptr);
        // Declining closes the question and leaves no settings dialog behind it, so the player is
        // back in the game.
        EXPECT_TRUE(controller->OpenedAllPopups().empty());
    }
}

TEST_F(SettingPopupTest, WithoutTheQuestionReplayKeepsTheGameAndSaysWhy) {
    // Replaces the fixture's registrations with the settings dialog alone, so replay finds no
    // question to ask.
    PopupConfig bare;
    bare.Register(PopupType::Popup_Setting, MakeSettingPopupTemplate());
    controller->SetPopupConfig(&bare);
    PlayClassic(840, 6);
    OpenFromTopBar()->replayButton->Press();
    world->RunFor(1.0);
    EXPECT_EQ(replayCount, 0);
    EXPECT_TRUE(log.Contains("No Popup_Question"));
}

TEST_F(SettingPopupTest, HomeAndReplayAreWiredOncePerOpening) {
    PlayClassic(10, 2);
    SettingPopup* popup = OpenFromTopBar();
    popup->Close();
    world->RunFor(1.0);
    // Closing takes the listeners off both buttons; if they stayed, the next opening would add a
    // second set to the same popup.
    EXPECT_TRUE(popup->replayButton->OnClick().Empty());
    EXPECT_TRUE(popup->homeButton->OnClick().Empty());

    OpenFromTopBar()->replayButton->Press();
    QuestionPopup* question = AskedQuestion();
    ASSERT_NE(question, nullptr);
    question->confirmButton->Press();
    // Checked with no time passing after the press, so the signal comes within it; a listener
    // added twice would raise the count above 1.
    EXPECT_EQ(replayCount, 1);
}

}  // namespace
