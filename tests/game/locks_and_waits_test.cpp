// Each lock and wait of the game, one row each: a touch just inside a lock does nothing and one just after it works,
// and what is delayed comes neither early nor late.
#include <iomanip>

#include "stage/testing.h"

namespace stage {
namespace {

constexpr double kJust = 0.05;  // how far inside the lock, and how far after it
constexpr const char* kLouse = "HSV_ZooMove?.png";

using Touch = std::function<void(Game&)>;
// Whether the touch has worked, or the thing waited for has come; `atStart` is what was seen as the lock began.
using Works = std::function<bool(const Game& game, const Sight& atStart)>;

struct Lock {
  std::string name;  // for the test's name
  Options options;
  // Plays to the moment at which the lock or the wait begins, and checks what it can of the situation.
  std::function<void(Game&)> reach;
  double seconds;  // how long the game holds it
  Touch touch;     // the touch that the lock refuses; none for a wait
  Works works;
  // For a row that relies on a random draw, whether that draw came, looked at when the row is done.
  std::function<bool(const Game&)> drawn = nullptr;
};

void PrintTo(const Lock& lock, std::ostream* out) { *out << lock.name; }

class HoldsItsTime : public testing::TestWithParam<Lock> {};

TEST_P(HoldsItsTime, NothingJustInsideAndItJustAfter) {
  const Lock& lock = GetParam();
  Game game(lock.options);
  lock.reach(game);
  const double start = game.time();
  const Sight atStart = game.look();
  const auto worksAt = [&](double moment) {
    game.wait(start + moment - game.time());
    if (lock.touch) lock.touch(game);
    return lock.works(game, atStart);
  };
  EXPECT_FALSE(worksAt(lock.seconds - kJust))
      << std::setprecision(3) << "just inside, " << lock.seconds - kJust << " s from its start";
  EXPECT_TRUE(worksAt(lock.seconds + kJust))
      << std::setprecision(3) << "just after, " << lock.seconds + kJust << " s from its start";
  if (lock.drawn) {
    EXPECT_TRUE(lock.drawn(game)) << "the draw that the row relies on did not come";
  }
}

// Touches.
Touch tapAt(Vec2 point) {
  return [=](Game& game) { game.tap(point); };
}
// A finger that rests there for a moment.
Touch pressAt(Vec2 point) {
  return [=](Game& game) {
    game.down(point);
    game.wait(0.1);
    game.up();
  };
}
Touch tapOn(const std::string& pattern) {
  return [=](Game& game) { game.tapOn(pattern); };
}
// The one of those with this picture that is furthest left or right, such as one of a tray's arrows.
Touch tapEnd(const std::string& pattern, bool right) {
  return [=](Game& game) {
    const auto things = game.look().all(pattern);
    const auto end = std::ranges::minmax_element(things, {}, [](const Seen& thing) { return thing.centre().x; });
    game.tap((right ? *end.max : *end.min).centre());
  };
}
// The first with this picture that is in the window.
Touch tapOneOf(const std::string& pattern) {
  return [=](Game& game) {
    for (const Seen& thing : game.look().all(pattern)) {
      if (game.window().contains(thing.centre())) return game.tap(thing.centre());
    }
    ADD_FAILURE() << "nothing to tap of " << pattern;
  };
}
// Takes the front-most of these and lets it go over there.
Touch dragOn(const std::string& pattern, Vec2 to) {
  return [=](Game& game) { game.drag(game.placeOf(pattern), to); };
}
Touch backKey() {
  return [](Game& game) { game.back(); };
}

// What working looks or sounds like.
Works hears(const std::string& pattern, int times) {
  return [=](const Game& game, const Sight&) { return game.timesPlayed(pattern) >= times; };
}
Works opens(const std::string& screen) {
  return [=](const Game& game, const Sight&) { return game.screen() == screen; };
}
Works asksHost(const std::string& method, int times) {
  return [=](const Game& game, const Sight&) { return std::ranges::count(game.texts(Event::host), method) >= times; };
}
Works shows(const std::string& pattern, std::size_t count) {
  return [=](const Game& game, const Sight&) { return game.look().all(pattern).size() >= count; };
}
Works showsARow() {
  return [](const Game& game, const Sight&) { return !game.rows().empty(); };
}
Works gone(const std::string& pattern) {
  return [=](const Game& game, const Sight&) { return !game.shows(pattern); };
}
Works leaves(const std::string& screen) {
  return [=](const Game& game, const Sight&) { return game.screen() != screen; };
}
// Something that showed with this picture as the lock began is no longer where it was.
Works movesOn(const std::string& pattern) {
  return [=](const Game& game, const Sight& atStart) {
    const std::vector<Seen> now = game.look().all(pattern);
    return std::ranges::any_of(atStart.all(pattern), [&](const Seen& before) {
      return std::ranges::none_of(
          now, [&](const Seen& thing) { return glm::distance(thing.centre(), before.centre()) < 0.5f; });
    });
  };
}

// Lets the screen's player play until it has played a sound.
std::function<void(Game&)> playUntilHeard(const std::string& pattern) {
  return [=](Game& game) { game.playUntil([&] { return game.timesPlayed(pattern) > 0; }); };
}
// ... until the first thing with this picture carries this tag.
std::function<void(Game&)> playUntilTagged(const std::string& pattern, int tag) {
  return [=](Game& game) { game.playUntil([&] { return game.look().any(pattern).tag == tag; }); };
}
std::function<bool(const Game&)> heard(const std::string& pattern) {
  return [=](const Game& game) { return game.timesPlayed(pattern) > 0; };
}

// Ways into a situation.
void fromTheStart(Game&) {}
std::function<void(Game&)> after(double seconds, Touch touch) {
  return [=](Game& game) {
    game.wait(seconds);
    touch(game);
  };
}
// Steps until a sound is heard.
std::function<void(Game&)> waitUntilHeard(const std::string& pattern) {
  return [=](Game& game) {
    while (game.timesPlayed(pattern) == 0 && game.time() < 60) game.step();
  };
}
// Lets the screen's player play until a checklist is shown.
void toTheChecklist(Game& game) {
  game.playUntil([&] { return !game.rows().empty(); });
  EXPECT_THAT(game.rows(), testing::SizeIs(1));
}

constexpr const char* kArrow = "HBV_NextButton.png";
const Touch kNextPage = tapEnd(kArrow, true), kPreviousPage = tapEnd(kArrow, false);
constexpr Vec2 kToolHome{107.52, 356.17};  // of the first tool of the face and of the hair
constexpr Vec2 kAside{100, 500};           // where no item is put on

Options on(const std::string& screen, std::uint32_t seed = 1) { return {.seed = seed, .screen = screen}; }
const Options kCured{.screen = "EntryRoomView", .globals = {{"isEnterFromLevel", 0}, {"SurgeryNo", 5}}};
// The first checklist of the stomach, which comes soonest, as the third of a run.
const Options kThirdRow{.screen = "StomachSurgeryView", .globals = {{"HowManyToolComplete", 2}}};

// A care tray's page turn, which locks the tray; and one of its items let go away from the patient, after which the
// page arrows wait. Each is tried by the arrows, whose click tells that they answered.
Lock pageTurn(std::string name, const std::string& screen, double start = 1.2, double seconds = 0.5) {
  return {std::move(name), on(screen), after(start, kNextPage), seconds, kPreviousPage, hears("UiClick.mp3", 2)};
}
Lock missOn(std::string name, const std::string& screen, const std::string& items) {
  return {std::move(name), on(screen), after(1.2, dragOn(items, kAside)), 0.6, kNextPage, hears("UiClick.mp3", 1)};
}

// The touch just made was answered with this sound.
Works answers(const std::string& file) {
  return [=](const Game& game, const Sight&) {
    return std::ranges::any_of(game.events(), [&](const Event& event) {
      return event.kind == Event::sound && event.text == file && event.time > game.time() - 0.2;
    });
  };
}
// The checklist has shown this row.
Works showsRow(int row) {
  return [=](const Game& game, const Sight&) { return std::ranges::count(game.rows(), row) > 0; };
}
// Lets the screen's player play until a sound has played so many times.
std::function<void(Game&)> playUntilPlayed(const std::string& pattern, int times) {
  return [=](Game& game) { game.playUntil([&] { return game.timesPlayed(pattern) >= times; }); };
}
// Waits, takes the front-most of these and carries it there in small moves until this holds, and lets it go.
std::function<void(Game&)> carryUntil(double start, const std::string& pattern, Vec2 to,
                                      std::function<bool(const Game&)> done) {
  return [=](Game& game) {
    game.wait(start);
    const Vec2 from = game.placeOf(pattern);
    game.down(from);
    for (int move = 1; move <= 100 && !done(game); ++move) game.move(glm::mix(from, to, move / 100.0f));
    EXPECT_TRUE(done(game));
    game.up();
  };
}
// The germs that fall well inside the window, each with whether it is of the kind that the poster asks for.
std::vector<std::pair<Seen, bool>> fallingGerms(const Game& game) {
  const Sight sight = game.look();
  const Rect poster = sight.any("DBM_PhotoFrame.png").box;
  const Rect inside{game.window().min + 60.0f, game.window().max - 100.0f};
  std::string asked;
  std::vector<Seen> falling;
  for (const Seen& germ : sight.all("FSB2_Jurms?.png")) {
    if (poster.contains(germ.centre())) {
      asked = germ.file;
    } else if (inside.contains(germ.centre())) {
      falling.push_back(germ);
    }
  }
  std::vector<std::pair<Seen, bool>> germs;
  for (const Seen& germ : falling) germs.emplace_back(germ, germ.file == asked);
  return germs;
}
// Taps the first germ that falls with this answer to whether it is asked for, or any.
void tapFallingGerm(Game& game, std::optional<bool> asked = std::nullopt) {
  for (const auto& [germ, wanted] : fallingGerms(game)) {
    if (!asked || wanted == *asked) return game.tap(germ.centre());
  }
  ADD_FAILURE() << "no falling germ to tap";
}
// A tap on a falling germ has been answered so many times, with a kill or a shake.
Works germsAnswered(int times) {
  return [=](const Game& game, const Sight&) {
    return game.timesPlayed("kill_germs_*") + game.timesPlayed("sfxZooCatch.mp3") >= times;
  };
}
// Lets the player give the glass, and turns the top pipe once the pipes have shown.
void turnTheTopPipe(Game& game) {
  game.playUntil([&] { return game.timesPlayed("PanelOut.mp3") > 0; });
  game.wait(1);
  game.tap({220.16, 725.4});
  EXPECT_EQ(game.timesPlayed("sfxFrameMove.mp3"), 1);
}

const Lock kLocks[] = {
    // The hub.
    {"TitleVoice", Options(), fromTheStart, 1, nullptr, hears("Mediwinks.mp3", 1)},
    {"TitleVoiceAgain", Options(), waitUntilHeard("Mediwinks.mp3"), 1, tapAt({384, 843}), hears("Mediwinks.mp3", 2)},
    {"TitlePlay", Options(), after(0.6, tapOn("Btn_Play.png")), 1, nullptr, opens("MainRoom")},
    {"TitleMoreGames", Options(), after(0.6, tapOn("Btn_Moregame.png")), 2, tapOn("Btn_Moregame.png"),
     asksHost("moreApps", 2)},
    {"LobbyPhone", on("MainRoom", 1), fromTheStart, 4, tapAt({104.06, 385.97}), opens("QV_MW_CarRacing_View"),
     heard("sfxPhoneRing.mp3")},
    {"LobbyTelevision", on("MainRoom", 5), fromTheStart, 4, tapAt({619.5, 460.58}),
     opens("QV_MW_HelicopterRescue_View"), heard("sfxVoiceTv.mp3")},
    {"EntryRoomDoor", on("EntryRoomView", 2),
     [](Game& game) {
       game.wait(1.1);
       EXPECT_TRUE(game.shows("ER_DoorLock.png")) << "the door is locked";
       game.tap({514, 680});
     },
     2, tapOn("ER_Cancel.png"), hears("UiClick.mp3", 1)},
    {"EntryRoomUnlocked", on("EntryRoomView", 2),
     [](Game& game) {
       game.wait(1.1);
       game.tap({514, 680});
       game.wait(2.1);
       game.tapOn("ER_Done.png");
       EXPECT_EQ(game.timesPlayed("UiClick.mp3"), 1) << "the door was locked, and Done was pressed";
     },
     1.5, nullptr, leaves("EntryRoomView")},
    {"CuredPatientsStar", kCured, fromTheStart, 3, nullptr, hears("Coin collect.mp3", 1)},
    {"CuredPatientLeaves", kCured, fromTheStart, 5, nullptr, opens("MainRoom")},

    // The checklist and the settings panel.
    {"ChecklistTick", kThirdRow, toTheChecklist, 1, nullptr, shows("ChkRightIcon.png", 1)},
    {"ChecklistPraise", kThirdRow, toTheChecklist, 1, nullptr, hears("ItemRady.mp3", 1)},
    {"ChecklistHandsOver", kThirdRow,
     [](Game& game) {
       toTheChecklist(game);
       game.wait(1.2);
       game.tapOn("settingClose.png");
     },
     0.6, nullptr, opens("StomachMedicineView")},
    {"BackKeyAfterTwoSeconds", on("HairOilView"), fromTheStart, 2, backKey(), hears("tap button.mp3", 1)},
    {"SettingsOpening", on("HairOilView"), after(2.1, tapOn("Btn_setting.png")), 0.6, tapOn("Btn_setting.png"),
     hears("tap button.mp3", 2)},
    {"SettingsClosing", on("HairOilView"),
     [](Game& game) {
       game.wait(2.1);
       game.tapOn("Btn_setting.png");
       game.wait(0.7);
       game.tapOn("Btn_setting.png");
     },
     0.7, tapOn("Btn_setting.png"), hears("tap button.mp3", 3)},

    // The levels.
    {"BoneHandOver", on("BoneSurgeryView"),
     [](Game& game) { game.playUntil([&] { return game.look().any("BS_Injection.png").tag == 10; }); }, 4, nullptr,
     leaves("BoneSurgeryView")},
    {"CombedLiceHang", on("HairTreatView3"),
     [](Game& game) {
       constexpr Vec2 kComb{386.05, 757.64}, kBelowTheHair{384, 280};
       game.down(kComb);
       for (int move = 1; move <= 40 && game.shows("HTV3_CompUse2.png"); ++move) {
         game.move(glm::mix(kComb, kBelowTheHair, move / 40.0f));
       }
       game.wait(1);  // they drop out in 0.2 + 0.8 s, and hang
       EXPECT_EQ(game.look().all(kLouse).size(), 5);
     },
     5, nullptr, movesOn(kLouse)},
    {"LouseKill", on("HairTreatView1"),
     [](Game& game) {
       game.wait(2.5);
       game.tapOn(kLouse);
       EXPECT_EQ(game.timesPlayed("kill_germs_*"), 1);
     },
     1, tapOn(kLouse), hears("kill_germs_*", 2)},
    {"NitsRow", on("HairTreatView1"),
     [](Game& game) { game.playUntil([&] { return game.timesPlayed("ScanMachineOn.mp3") == 10; }); }, 3, nullptr,
     showsARow()},
    {"JumpingGermsRow", on("HairTreatView2"), playUntilTagged("HTV1_Background.png", 100), 1, nullptr, showsARow()},
    {"LungsGermsRow", on("LungsTreatmentView2"), playUntilTagged("LTV1_Background.png", 100), 1.5, nullptr,
     showsARow()},
    {"SyrupRow", on("HairSyrupDrink"), playUntilTagged("HSD_SpoonUse.png", 101), 3.5, nullptr, showsARow()},
    {"MouthSprayRow", on("LungMouthSprayView"), playUntilTagged("HSV_background.png", 100), 4, nullptr, showsARow()},
    {"HairOilRow", on("HairOilView"),
     [](Game& game) {
       game.wait(1.2);
       game.down(game.placeOf("HOV_PanelOil1.png"));
       game.move({390, 620});  // onto the hair
     },
     9.2, nullptr, showsARow()},
    {"FaceToolTaken", on("FaceSurgeryView"), after(2.5, tapAt(kToolHome)), 1, tapAt(kToolHome),
     hears("ClickSoft.mp3", 2)},
    {"HairToolTaken", on("HairSurgeryView"), after(2.1, tapAt(kToolHome)), 1, tapAt(kToolHome),
     hears("ClickSoft.mp3", 2)},
    {"EyeClock", on("EyeSurgeryView"), playUntilHeard("Clock_Timer.mp3"), 3 + 1, nullptr, showsARow()},
    {"EyeHandOver", on("EyeSurgeryView"), playUntilHeard("bone_Put.mp3"), 2, nullptr, leaves("EyeSurgeryView")},
    {"JigsawMiss", on("BoneJointJigshow"), after(0.5, dragOn("BS_PUpItem1.png", kAside)), 0.8, tapAt({186.37, 346.19}),
     hears("ClickSoft.mp3", 2)},
    {"LungsGermKill", on("LungsTreatmentView2"),
     [](Game& game) {
       game.wait(2.5);
       tapOneOf("LTV1_Jurm?.png")(game);
       EXPECT_EQ(game.timesPlayed("kill_germs_*"), 1);
     },
     1, tapOneOf("LTV1_Jurm?.png"), hears("kill_germs_*", 2)},
    {"DarkHuntStart", on("LabJurmKillView1"), fromTheStart, 2, pressAt({600, 150}), movesOn("LJV1_MirrorUp.png")},
    {"LungsOxygenTap", on("LungsSurgeryView"),
     [](Game& game) {
       game.playUntil([&] { return game.shows("LSV_OxygenUse?.png"); });
       game.wait(0.5);
       game.tap({575, 355});
       EXPECT_EQ(game.timesPlayed("sfxOxygenInOut.mp3"), 1);
     },
     1, tapAt({575, 355}), hears("sfxOxygenInOut.mp3", 2)},

    // The arcade.
    {"RaceCountdown", on("QV_MW_CarRacing_View"), fromTheStart, 4, nullptr, gone("Tv_PopupBG.png")},

    // The laboratory, the lungs, the stomach and the arcade.
    // The laboratory's bench: a dropper at 222.21, 544.24 works at 306.18, 432.98; the next one is at 437.25, 544.24.
    {"LabDropperLifted", on("LaboratoryView"), after(0.5, tapAt({222.21, 544.24})), 1.5, tapAt({306.18, 432.98}),
     answers("ClickSoft.mp3")},
    {"LabDropperSqueezed", on("LaboratoryView"),
     [](Game& game) {
       game.wait(0.5);
       game.tap({222.21, 544.24});
       game.wait(1.6);
       game.tap({306.18, 432.98});
     },
     1, tapAt({306.18, 432.98}), answers("ClickSoft.mp3")},
    {"LabDropperEmptied", on("LaboratoryView"),
     [](Game& game) {
       game.wait(0.5);
       game.tap({222.21, 544.24});
       for (int squeeze = 0; squeeze < 3; ++squeeze) {
         game.wait(1.6);
         game.tap({306.18, 432.98});
       }
       EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), 4);
     },
     3, tapAt({437.25, 544.24}), answers("ClickSoft.mp3")},
    {"LabTubeTaken", on("LaboratoryView"),
     [](Game& game) {
       game.playUntil([&] { return game.look().any("LV_BloodTube.png").opacity == 255; });
       game.wait(1.1);  // the last dropper's lock ends 1 s after the tube is offered
       const int clicks = game.timesPlayed("ClickSoft.mp3");
       game.tap({143.36, 343.89});
       EXPECT_EQ(game.timesPlayed("ClickSoft.mp3"), clicks + 1) << "the tube is taken";
     },
     1, tapAt({143.36, 343.89}), answers("ClickSoft.mp3")},
    {"LabStickTaken", on("LaboratoryView"),
     [](Game& game) {
       toTheChecklist(game);
       game.closeChecklist();
       game.tap({650, 220});
     },
     1, tapAt({650, 220}), answers("ClickSoft.mp3")},
    {"LabStirringSound", on("LaboratoryView"),
     [](Game& game) {
       toTheChecklist(game);
       game.closeChecklist();
       game.down({650, 220});
       for (int move = 1; move <= 40 && game.timesPlayed("sfxSponge.mp3") == 0; ++move) {
         game.move(glm::mix(Vec2{650, 220}, Vec2{407, 394}, move / 40.0f));
       }
       EXPECT_EQ(game.timesPlayed("sfxSponge.mp3"), 1);
     },
     1.3, [](Game& game) { game.move(game.fingers().at(0) + Vec2{2, 0}); }, hears("sfxSponge.mp3", 2)},
    {"LabMachineRises", on("LaboratoryView"), playUntilHeard("sfxPutItem.mp3"), 1.5 + 1, nullptr,
     hears("Panel_Entry.mp3", 1)},
    {"LabHandOver", on("LaboratoryView"), playUntilPlayed("sfxPutItem.mp3", 2), 1, nullptr, leaves("LaboratoryView")},
    // The laboratory's germs.
    {"DarkHuntDemoKill", on("LabJurmKillView1"), fromTheStart, 1 + 1, nullptr, hears("kill_germs_*", 1)},
    {"DarkHuntGermsOut", on("LabJurmKillView1"), fromTheStart, 1 + 2, nullptr, shows("LJV1_Jurms?.png", 5)},
    {"DarkHuntRow", on("LabJurmKillView1"), playUntilPlayed("kill_germs_*", 6), 1 + 1.5, nullptr, showsARow()},
    {"PickingFirstGerm", on("LabJurmKillView2"), after(0.5, tapAt({384, 512})), 2, nullptr,
     shows("FSB2_Jurms?.png", 2)},
    {"PickingWrongGerm", on("LabJurmKillView2"),
     [](Game& game) {
       game.wait(0.5);
       game.tap({384, 512});
       while (std::ranges::none_of(fallingGerms(game), [](const auto& germ) { return !germ.second; }) &&
              game.time() < 60) {
         game.step();
       }
       tapFallingGerm(game, false);
       EXPECT_EQ(game.timesPlayed("sfxZooCatch.mp3"), 1);
     },
     1, [](Game& game) { tapFallingGerm(game); }, germsAnswered(3)},
    {"PickingRightGerm", on("LabJurmKillView2"),
     [](Game& game) {
       game.wait(0.5);
       game.tap({384, 512});
       while (!(fallingGerms(game).size() >= 3 &&
                std::ranges::any_of(fallingGerms(game), [](const auto& germ) { return germ.second; })) &&
              game.time() < 60) {
         game.step();
       }
       tapFallingGerm(game, true);
       EXPECT_EQ(game.timesPlayed("kill_germs_*"), 2);
     },
     2, [](Game& game) { tapFallingGerm(game); }, germsAnswered(3)},
    {"PickingRow", on("LabJurmKillView2"), playUntilPlayed("kill_germs_*", 21), 2, nullptr, showsARow()},
    {"GunFirstGerm", on("LabJurmKillView3"), fromTheStart, 2, nullptr, shows("FSB2_Jurms?.png", 1)},
    {"GunShotTakesTouch", on("LabJurmKillView3"), after(4, tapOneOf("FSB2_Jurms?.png")), 1.3 + 1,
     tapOn("Btn_setting.png"), hears("tap button.mp3", 1)},
    {"GunRow", on("LabJurmKillView3"), playUntilPlayed("kill_germs_*", 20), 2, nullptr, showsARow()},
    {"SyrupSpoonReady", on("HairSyrupDrink"),
     carryUntil(1.2, "HSD_PnlItem1.png", {388.1, 560.78}, heard("Popup_Out.mp3")), 0.5 + 3 + 0.5,
     tapAt({200.7, 373.83}), answers("ClickSoft.mp3")},
    // The lungs: the lamp at 630.78, 802.93 opens the tray, whose tools wait at 80.9, 227.98.
    {"LungsToolArrives", on("LungsSurgeryView"), after(0.5, tapAt({630.78, 802.93})), 1 + 0.5, nullptr,
     shows("LSV_PnlTool1.png", 1)},
    {"LungsToolMiss", on("LungsSurgeryView"),
     [](Game& game) {
       game.wait(0.5);
       game.tap({630.78, 802.93});
       game.wait(2);
       game.drag({80.9, 227.98}, kAside);
     },
     0.5, tapAt({80.9, 227.98}), answers("ClickSoft.mp3")},
    {"LungsMaskRow", on("LungsSurgeryView"), playUntilPlayed("sfxOxygenInOut.mp3", 10), 1, nullptr, showsARow()},
    {"LungsProbeRow", on("LungsSurgeryView"), playUntilHeard("sfxBeep.mp3"), 5 + 1, nullptr, showsRow(2)},
    {"LungsScanHandOver", on("LungsSurgeryView"), [](Game& game) { game.playUntilShows("LSV_UseTool3.png"); }, 1 + 1,
     nullptr, leaves("LungsSurgeryView")},
    {"LaserArrives", on("LungsTreatmentView1"), fromTheStart, 0.5, tapAt({672.77, 442.15}), answers("ClickSoft.mp3")},
    {"LaserReturns", on("LungsTreatmentView1"), after(1, tapAt({672.77, 442.15})), 0.4, tapAt({672.77, 442.15}),
     answers("ClickSoft.mp3")},
    {"LaserGermKill", on("LungsTreatmentView1"), playUntilPlayed("kill_germs_*", 1), 1, tapOneOf("LTV1_Jurm?.png"),
     hears("kill_germs_*", 2)},
    {"LaserRow", on("LungsTreatmentView1"), playUntilPlayed("kill_germs_*", 10), 2, nullptr, showsARow()},
    {"PaddleBullets", on("LungsTreatmentView3"), after(0.5, tapOn("LTV3_Paddle.png")), 3, nullptr,
     shows("LTV3_FireBullet.png", 1)},
    {"PaddleRow", on("LungsTreatmentView3"), playUntilPlayed("kill_germs_*", 20), 2, nullptr, showsARow()},
    {"MouthSprayItems", on("LungMouthSprayView"), fromTheStart, 0.25 * 3, nullptr, shows("LMV_PnlItem*.png", 3)},
    {"MouthSprayPuff", on("LungMouthSprayView"),
     carryUntil(1.2, "LMV_PnlItem1.png", {390.14, 490.46}, [](const Game& game) { return game.shows("LMV_UseItem?.png"); }),
     0.6, nullptr, hears("sfxMouthSpray.mp3", 1)},
    // The stomach.
    {"StomachInjectionRow", on("StomachSurgeryView"), playUntilHeard("injection.mp3"), 1 + 1, nullptr, showsRow(1)},
    {"StomachDripRow", on("StomachSurgeryView"), playUntilHeard("MeterUp.mp3"), 3 + 1, nullptr, showsRow(2)},
    {"StomachGelIn", on("StomachSurgeryView"), playUntilHeard("Glue_Drop.mp3"), 0.5 + 2.3, pressAt({300.03, 131.26}),
     answers("ClickSoft.mp3")},
    {"StomachScanBeeps", on("StomachSurgeryView"), playUntilHeard("sfxBeep.mp3"), 0.5, nullptr, hears("sfxBeep.mp3", 2)},
    {"StomachScanHandOver", on("StomachSurgeryView"), playUntilHeard("sfxBeep.mp3"), 3, nullptr,
     leaves("StomachSurgeryView")},
    {"StomachMedicineArrives", on("StomachTreatmentView1"), fromTheStart, 1 + 0.5, pressAt({82.94, 338.52}),
     answers("ClickSoft.mp3")},
    {"StomachTongsArrive", on("StomachTreatmentView1"), playUntilHeard("sfxWaterBubble.mp3"), 4 + 2.27 + 1 + 1,
     pressAt({82.94, 338.52}), answers("ClickSoft.mp3")},
    {"MatchingPopup", on("StomachTreatmentView1"), playUntilPlayed("PutItemInOvenSFX.mp3", 5), 3, nullptr,
     hears("PanelOut.mp3", 1)},
    {"ThumbnailMiss", on("StomachTreatmentView1"),
     [](Game& game) {
       playUntilHeard("PanelOut.mp3")(game);
       game.wait(1);
       game.drag(game.placeOf("STV1_ThumbItem1.png"), {384, 260});
     },
     0.5, tapOn("STV1_ThumbItem2.png"), answers("ClickSoft.mp3")},
    {"ThumbnailWrong", on("StomachTreatmentView1"),
     [](Game& game) {
       playUntilHeard("PanelOut.mp3")(game);
       game.wait(1);
       game.drag(game.placeOf("STV1_ThumbItem1.png"), {379.9, 758.9});  // onto the second outline
       EXPECT_EQ(game.timesPlayed("sfxWrong.mp3"), 1);
     },
     1, tapOn("STV1_ThumbItem2.png"), answers("ClickSoft.mp3")},
    {"MatchingRow", on("StomachTreatmentView1"), playUntilHeard("sfxsuccess.mp3"), 2, nullptr, showsARow()},
    {"GlassArrives", on("StomachTreatmentView2"), fromTheStart, 0.5 + 0.5, pressAt({158.72, 237.96}),
     answers("ClickSoft.mp3")},
    // The splash comes 1 s after the glass reaches the mouth, and the first bubble bursts 0.7 s after the last turn.
    {"PipesPopup", on("StomachTreatmentView2"), playUntilHeard("sfxWaterSplash.mp3"), 7 - 1, nullptr,
     hears("PanelOut.mp3", 1)},
    {"PipeTurn", on("StomachTreatmentView2"), turnTheTopPipe, 0.3, tapAt({220.16, 594.9}),
     answers("sfxFrameMove.mp3")},
    {"PipeStillTurning", on("StomachTreatmentView2"), turnTheTopPipe, 0.2 + 0.2, tapAt({220.16, 725.4}),
     answers("sfxFrameMove.mp3")},
    {"PipesRow", on("StomachTreatmentView2"), playUntilHeard("BubbleBlast1.mp3"), 6.2 + 2 + 11 - 0.7, nullptr,
     showsARow()},
    {"CapsuleFirstFight", on("StomachTreatmentView3"), fromTheStart, 2 + 3 + 2 + 0.5 + 0.5,
     tapEnd("STV3_BoxingPunch.png", false), hears("sfxFightPunch1.mp3", 1)},
    // After a knock-out the camera zooms out for 1 s, and the capsule rests 0.5 s before it walks on.
    {"CapsuleNextFight", on("StomachTreatmentView3"),
     [](Game& game) {
       game.wait(8.1);
       for (int punch = 0; punch < 12; ++punch) {
         if (punch > 0) game.wait(0.6);
         tapEnd("STV3_BoxingPunch.png", false)(game);
       }
       EXPECT_EQ(game.timesPlayed("kill_germs_*"), 1);
     },
     1 + 0.5 + 3.5, tapEnd("STV3_BoxingPunch.png", false), hears("sfxFightPunch?.mp3", 13)},
    {"CapsuleRow", on("StomachTreatmentView3"), playUntilPlayed("kill_germs_*", 7), 1 + 0.5 + 3, nullptr, showsARow()},
    {"MedicineDose", on("StomachMedicineView"),
     [](Game& game) {
       game.wait(1.2);
       game.down(game.placeOf("SMV_PnlBottle1.png"));
     },
     0.2, nullptr, shows("SMV_Medicine?.png", 1)},
    {"MedicineRow", on("StomachMedicineView"), after(1.2, dragOn("SMV_PnlBottle1.png", {391.17, 418.42})),
     0.3 + 0.5 + 1.5 + 1, nullptr, showsARow()},
    // The arcade's games.
    {"RaceCrashCoolDown", on("QV_MW_CarRacing_View"), waitUntilHeard("ambulance_horn.mp3"), 1.38,
     tapOn("Btn_BackButton.png"), answers("ClickSoft.mp3"), heard("ambulance_horn.mp3")},
    {"RaceFinish", on("QV_MW_CarRacing_View"), playUntilHeard("ambulance_crash.mp3"), 1.5, nullptr,
     leaves("QV_MW_CarRacing_View")},
    {"HelicopterFirstSink", on("QV_MW_HelicopterRescue_View"), fromTheStart, 735 / 120.0, nullptr,
     [](const Game& game, const Sight&) {
       return glm::distance(game.look().any("QV_MW_HR_Helicopter.png").place, Vec2(181, 242)) < 0.5f;
     }},
    {"RescueFinish", on("QV_MW_HelicopterRescue_View"), playUntilPlayed("sfx_kid_jump.mp3", 7), 2, nullptr,
     leaves("QV_MW_HelicopterRescue_View")},

    // The care trays' pages, and the items let go away from the patient.
    pageTurn("BandagePageTurn", "HandBandageView"),
    pageTurn("ColouringPageTurn", "ColorThePictureMiniGame", 1.5, 1),
    pageTurn("GogglesPageTurn", "EyeLensGogglesView"),
    pageTurn("HairOilPageTurn", "HairOilView"),
    pageTurn("SyrupPageTurn", "HairSyrupDrink"),
    pageTurn("MouthSprayPageTurn", "LungMouthSprayView"),
    pageTurn("MedicinePageTurn", "StomachMedicineView"),
    {"ColouringPencil", on("ColorThePictureMiniGame"), after(1.5, tapOn("Color_Pencil1.png")), 0.8, kNextPage,
     hears("UiClick.mp3", 1)},
    missOn("BandageMiss", "HandBandageView", "HBV_PanelItem?.png"),
    missOn("GogglesMiss", "EyeLensGogglesView", "ESV_ThmGoggles*"),
    missOn("HairOilMiss", "HairOilView", "HOV_PanelOil?.png"),
    missOn("SyrupMiss", "HairSyrupDrink", "HSD_PnlItem?.png"),
    missOn("MouthSprayMiss", "LungMouthSprayView", "LMV_PnlItem*.png"),
    missOn("MedicineMiss", "StomachMedicineView", "SMV_PnlBottle?.png"),
};

INSTANTIATE_TEST_SUITE_P(Rows, HoldsItsTime, testing::ValuesIn(kLocks),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace stage
