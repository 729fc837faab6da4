// The bone's screens, moment by moment.
#include "stage/storyboard.h"

namespace stage {
namespace {

using namespace story;

constexpr Vec2 kLamp{630.78, 802.93}, kSwitch{664, 313}, kArm{480, 430};
// The page arrows, lowered with the tray in the tall layout.
constexpr Vec2 kNext{717.82, -4.11}, kPrevious{58.37, -4.11}, kNextPencils{717.82, -39.11};

// Keeps a finger on the calcium box, lid open, until this is heard once more; the finger stays down. What the bar
// showed in the step before is kept in `barBefore`.
Reach holdTheBoxUntilHeard(const std::string& sound, std::shared_ptr<float> barBefore = nullptr) {
  return [=](Game& game) {
    const int before = game.timesPlayed(sound);
    game.down(game.placeOf("BCM_BoneBox1.png"));
    for (int steps = 0; steps < 60 * 30 && game.timesPlayed(sound) == before; ++steps) {
      if (barBefore) *barBefore = game.percentOf();
      game.step();
    }
    EXPECT_GT(game.timesPlayed(sound), before) << "the open box caught nothing that sounds " << sound;
  };
}

// The patient wears the bandage of this colour, and the arm that it is on shows no more of its bare parts.
See bandaged(int colour) {
  return {fmt::format("the patient's arm wears bandage {}", colour), [=](const Game& game) {
            const Sight sight = game.look();
            return sight.find(fmt::format("Char_Banded{}.png", colour)) &&
                   sight.find(fmt::format("Char_BandedHand{}.png", colour)) && sight.find("Char1_BandHand.png") &&
                   sight.all("Char_Banded?.png").size() == 1 && sight.all("Char_1_HandPart[23].png").size() == 2;
          }};
}
See banded(int colour) {
  return {fmt::format("bandage {} is the one kept", colour),
          [=](const Game&) { return globals().at("whichColorBanded") == colour; }};
}

// The X-ray frame's four corners have closed on this crack.
See cornersOn(Vec2 crack) {
  return {
      fmt::format("the frame's corners have closed on the crack at ({}, {})", crack.x, crack.y), [=](const Game& game) {
        const std::vector<Seen> corners = game.look().all("BS_XrayCornor[1-4].png");
        return corners.size() == 4 &&
               std::ranges::all_of(corners, [&](const Seen& corner) { return glm::distance(corner.place, crack) < 2; });
      }};
}
// What the calcium bar showed just before the last bomb was caught, and how it shows since: 5 % lower, or empty
// if it was below 6 %.
auto barBeforeTheBomb = std::make_shared<float>(-1);
See barDownForTheBomb() {
  return {"the bar has gone 5 % down for the bomb", [](const Game& game) {
            const float before = *barBeforeTheBomb;
            return before >= 0 && filled(int(before) < 6 ? 0 : before - 5).holds(game);
          }};
}
// The jigsaw's pieces: so many stand at their snap places, and the others lie where they started.
See piecesInPlace(int count) {
  static const Vec2 kStarts[] = {{584.7, 353.1}, {186.37, 346.19}, {364.54, 276.34}, {209.92, 699.3}, {516.1, 707.74}};
  static const Vec2 kSnaps[] = {
      {521.24, 472.08}, {497.66, 552.68}, {378.93, 469.01}, {351.23, 540.4}, {485.38, 515.07}};
  return {fmt::format("{} pieces stand in their places, and the others where they started", count),
          [=](const Game& game) {
            const Sight sight = game.look();
            int placed = 0;
            for (int piece = 0; piece < 5; ++piece) {
              const auto seen = sight.find(fmt::format("BS_PUpItem{}.png", piece + 1));
              if (!seen) return false;
              if (glm::distance(seen->place, kSnaps[piece]) < 1) {
                ++placed;
              } else if (glm::distance(seen->place, kStarts[piece]) >= 1) {
                return false;
              }
            }
            return placed == count;
          }};
}

// ---- Where the screens set their things up, in their parents. The tall layout lowers what stands along the
// bottom edge by 130 and raises what stands along the top edge by as much.
constexpr float kTall = 130;

// The X-ray room, for patient look 3.
constexpr Vec2 kCracks[] = {{329.73, 500.49}, {442.37, 549.61}, {436.22, 339.29}, {351.23, 279.41}};
constexpr Vec2 kCornerHomes[] = {{226.3, 241.8}, {226.3, 424.49}, {570.37, 424.49}, {570.37, 241.8}};
constexpr Vec2 kHeadHome{443.39, 310.88};
const std::vector<Place> kXraySetUp = {
    // The room covers the X-ray picture, its cracks and their rings until the machine's window opens on them.
    {.file = "BS_XrayBG.png", .at = {384, 512}, .scale = 1, .mayBeCovered = true},
    {.file = "BS_CrackBone.png", .at = kCracks[0], .scale = 1, .mayBeCovered = true},
    {.file = "BS_CrackBone.png", .at = kCracks[1], .scale = 1, .mayBeCovered = true},
    {.file = "BS_CrackBone.png", .at = kCracks[2], .scale = 1, .mayBeCovered = true},
    {.file = "BS_CrackBone.png", .at = kCracks[3], .scale = 1, .mayBeCovered = true},
    {"Round_indication.png", kCracks[0], 0},
    {"Round_indication.png", kCracks[1], 0},
    {"Round_indication.png", kCracks[2], 0},
    {"Round_indication.png", kCracks[3], 0},
    {"BS_Background.png", {384, 512}, 1},
    {"Character_3_Shadow.png", {393.22, 470.74}, 0.6},
    // The patient at 0.6 about the middle of the screen, 10 right and 40 down: its body, and its head from
    // (384, 661.69).
    {.file = "Character_3_Body.png", .at = {394, 472}, .onScreen = true},
    {.file = "jsonCharacter*", .at = {394, 512 + (661.69 - 512) * 0.6 - 40}, .onScreen = true},
    {.file = "BS_Light.png", .at = {630.78, 802.93}, .scale = 1, .visible = false},
    {.file = "Tv_PopupBG.png", .at = {384, 512}, .scale = 1, .opacity = 100},
    // One screen's width off to the right.
    {"BS_XrayMachine1.png", {768 + 392.19, 512}, 1},
    {"BS_XrayMachine2.png", {768 + 443.39, 310.88}, 1},
    {.file = "BS_XrayLine.png", .at = {400, 330.88}, .scale = 1, .visible = false},
    // On the machine's head, which is 556 by 340.
    {"BS_XrayMSwitchOff.png", {497, 172}, 1},
    {"BS_XrayMachine3.png", {278, 170}, 1},
    {.file = "BS_XrayLine.png", .at = {233, 190}, .scale = 1, .visible = false},
    {.file = "BS_XrayMachine4.png", .at = {112, 30}, .scale = 1, .visible = false},
    {.file = "BS_XrayCornor1.png", .at = kCornerHomes[0], .scale = 1, .visible = false},
    {.file = "BS_XrayCornor2.png", .at = kCornerHomes[1], .scale = 1, .visible = false},
    {.file = "BS_XrayCornor3.png", .at = kCornerHomes[2], .scale = 1, .visible = false},
    {.file = "BS_XrayCornor4.png", .at = kCornerHomes[3], .scale = 1, .visible = false},
    // The blood stand, one screen's width off to the left, with its bottle, 190 by 540, and the blood line.
    {"BS_BottleStand.png", {74.75 - 768, 691.43}, 1},
    {"BS_BloodInBottle.png", {130, 273}, 1},
    {"BS_BloodBottleEmpty.png", {95, 270}, 1},
    {"BS_BloodFillEmpty1.png", {214.02 - 768, 514.3}, 1},
    // Folded.
    {"BS_PlateInjection.png", {104.45, 222.61}, engine::Scale{0, 1}},
    {"BS_Injection.png", {65.51, 235.66}, engine::Scale{1, 0}},
    {.file = "DummyInterSect.png", .at = {482.3, 462.1}, .scale = 1, .visible = false},
    {.file = "BS_InjectionUp.png", .at = {513.02, 404.53}, .scale = 1, .rotation = -30, .visible = false},
    // Behind the syringe, 40 by 136.
    {.file = "BS_InjectionFill.png", .at = {20, 69}, .scale = 1, .z = -1, .visible = false},
    {.file = "BS_InjectionPush.png", .at = {20, 68}, .scale = 1, .z = -1, .visible = false},
};

// The jigsaw.
constexpr Vec2 kPieceStarts[] = {{584.7, 353.1}, {186.37, 346.19}, {364.54, 276.34}, {209.92, 699.3}, {516.1, 707.74}};
constexpr Vec2 kOutlines[] = {{521.22, 472.08}, {496.64, 553.45}, {376.83, 469.01}, {351.26, 541.17}, {485.38, 515.07}};
const std::vector<Place> kJigsawSetUp = {
    {.file = "Tv_PopupBG.png", .at = {384, 512}, .scale = 1, .opacity = 0, .onScreen = true},
    {"BS_Popup1.png", {384, 512}, 1},
    {"BS_PBoneBroken.png", {384, 512}, 1},
    {.file = "BS_PBackItem1.png", .at = kOutlines[0], .scale = 1, .z = 0},
    {.file = "BS_PBackItem2.png", .at = kOutlines[1], .scale = 1, .z = 0},
    {.file = "BS_PBackItem3.png", .at = kOutlines[2], .scale = 1, .z = 0},
    {.file = "BS_PBackItem4.png", .at = kOutlines[3], .scale = 1, .z = 0},
    {.file = "BS_PBackItem5.png", .at = kOutlines[4], .scale = 1, .z = 0},
    {.file = "BS_PUpItem1.png", .at = kPieceStarts[0], .scale = 1, .z = 1},
    {.file = "BS_PUpItem2.png", .at = kPieceStarts[1], .scale = 1, .z = 1},
    {.file = "BS_PUpItem3.png", .at = kPieceStarts[2], .scale = 1, .z = 1},
    {.file = "BS_PUpItem4.png", .at = kPieceStarts[3], .scale = 1, .z = 1},
    {.file = "BS_PUpItem5.png", .at = kPieceStarts[4], .scale = 1, .z = 1},
};

// The calcium catcher: the box, the bone and the lid along the bottom edge.
constexpr Vec2 kBone{389.12, 201.12 - kTall};
const std::vector<Place> kCalciumSetUp = {
    {"BCM_Background.png", {384, 512}, 1},
    {.file = "Tv_PopupBG.png", .at = {384, 512}, .scale = 1, .opacity = 0},
    {"BCM_BoneBox1.png", {384, 138.94 - kTall}, 1},
    {"BCM_Bone.png", kBone, 1},
    {"BCM_BoneBox2.png", {384, 242.57 - kTall}, 1},
    {.file = "BCM_Progressback.png", .at = {384, 761.48}, .scale = 1, .z = 1},
    // At the middle of its 440 by 56 back; empty.
    {.file = "BCM_Progressbar.png", .at = {220, 28}, .scale = 1, .mayBeCovered = true},
    {.file = "Smoke_Blast1.png", .at = kBone, .scale = 1, .z = 1, .visible = false},
    {"BCM_Calcium1.png", {384, 1024 + 500}, 1},
};

// The colouring book: the tray, its arrows and the pencils along the bottom, Done along the top.
constexpr float kPencilsY = 180 - kTall;
const std::vector<Place> kColouringSetUp = {
    {"BCM_Background.png", {384, 512}, 1},
    {"ColorOuterBg.png", {384, 512}, 1},
    {"ColorOuterFrame.png", {384, 512}, 1},
    {"*Border.png", {384, 512}, 1},
    {"HBV_Panel.png", {384, 1.51 - kTall}, 1},
    {.file = "HBV_NextButton.png", .at = {717.82, 90.89 - kTall}, .scale = 1, .opacity = 255, .flipX = false},
    {.file = "HBV_NextButton.png", .at = {58.37, 90.89 - kTall}, .scale = 1, .opacity = 150, .flipX = true},
    // Folded down, standing on the tray.
    {.file = "Color_Pencil1.png", .at = {168.03, kPencilsY}, .scale = engine::Scale{1, 0}, .anchor = Vec2{0.5, 0}},
    {.file = "Color_Pencil1.png", .at = {318.51, kPencilsY}, .scale = engine::Scale{1, 0}, .anchor = Vec2{0.5, 0}},
    {.file = "Color_Pencil1.png", .at = {465.97, kPencilsY}, .scale = engine::Scale{1, 0}, .anchor = Vec2{0.5, 0}},
    {.file = "Color_Pencil1.png", .at = {614.4, kPencilsY}, .scale = engine::Scale{1, 0}, .anchor = Vec2{0.5, 0}},
    // Behind its pencil, 110 by 150.
    {.file = "Color_Pencil2.png", .at = {55, 75}, .scale = 1, .z = -1},
    {"Color_Eraser.png", {56.32, 207.26 - kTall}, 1},
    {"setting_Next.png", {708, 740 + kTall}, 1},
};

// The bandage care: the tray along the bottom, Done along the top.
constexpr float kBandagesY = 43.75 - kTall;
const std::vector<Place> kBandageSetUp = {
    {"HBV_Background.png", {384, 512}, 1},
    // The patient at 0.9, 110 down.
    {.file = "Character_1_Body.png", .at = {384, 512 - 110}, .onScreen = true},
    {.file = "jsonCharacter*", .at = {384, 512 + (661.69 - 512) * 0.9 - 110}, .onScreen = true},
    {"HBV_Panel.png", {384, 56.51 - kTall}, 1},
    {.file = "HBV_NextButton.png", .at = {717.82, 125.89 - kTall}, .scale = 1, .opacity = 255, .flipX = false},
    {.file = "HBV_NextButton.png", .at = {58.37, 125.89 - kTall}, .scale = 1, .opacity = 150, .flipX = true},
    {.file = "HBV_PanelItem1.png", .at = {226.3, kBandagesY}, .scale = 1, .anchor = Vec2{0.5, 0}},
    {.file = "HBV_PanelItem2.png", .at = {523.26, kBandagesY}, .scale = 1, .anchor = Vec2{0.5, 0}},
    {.file = "HBV_PanelItem3.png", .at = {226.3, kBandagesY}, .scale = engine::Scale{1, 0}, .anchor = Vec2{0.5, 0}},
    {.file = "HBV_PanelItem4.png", .at = {523.26, kBandagesY}, .scale = engine::Scale{1, 0}, .anchor = Vec2{0.5, 0}},
    {.file = "HBV_PanelItem5.png", .at = {384, kBandagesY}, .scale = engine::Scale{1, 0}, .anchor = Vec2{0.5, 0}},
    {.file = "DummyInterSect.png", .at = {432.13, 437.54}, .scale = 3, .visible = false},
    {.file = "setting_Next.png", .at = {678.91, 740 + kTall}, .scale = 1, .opacity = 150},
};

// The dental scene, which does not squash for the tall layout.
constexpr Vec2 kTeeth[] = {{187.39, 465.18}, {234.5, 481.3},   {289.79, 496.65}, {356.35, 502.02},
                           {598.02, 462.87}, {549.89, 481.3},  {494.59, 495.88}, {430.08, 502.02},
                           {167.94, 337.75}, {214.02, 308.58}, {271.36, 281.72}, {347.14, 264.83},
                           {610.3, 340.05},  {567.3, 308.58},  {509.95, 279.41}, {434.18, 264.06}};
std::vector<Place> dentalSetUp() {
  std::vector<Place> rows = {
      {"DSV_backgroundZoom.png", {384, 512}, 1},
      // The patient at 1.65, 10 right and 480 down.
      {.file = "Character_1_Body.png", .at = {394, 512 - 480}, .onScreen = true},
      {.file = "Char1_OpenmouthBack.png", .at = {390, 385.8}, .scale = 1, .mayBeCovered = true},
      {"DSV_OpenMouth.png", {390, 385.8}, 1},
      {"Char1Nose1.png", {392.19, 587.23}, 1},
      {"DSV_Panel.png", {384, -20 - kTall}, 1},
  };
  for (int tooth = 1; tooth <= 16; ++tooth)
    rows.push_back({fmt::format("DSV_Tooth{}.png", tooth), kTeeth[tooth - 1], 1});
  return rows;
}

// Things that pulse without end once started.
const Watch kEraser{.pattern = "Color_Eraser.png"}, kDone{.pattern = "setting_Next.png"};

const Storyboard kBoard[] = {
    {"BoneSurgeryView",
     {.screen = "BoneSurgeryView", .globals = {{"WhichCharacter", 3}}},
     {
         {"the start",
          atStart,
          {shows("BS_Background.png"), shows("Character_3_Shadow.png"), opacity("Tv_PopupBG.png", 100, 100),
           hidden("BS_Light.png"), patient(Face::sad), hidden("BS_XrayMachine2.png"), hidden("BS_BottleStand.png"),
           hidden("BS_PlateInjection.png"), hidden("BS_Injection.png"), noHintFigure(),
           drawnInOrder({"BS_XrayBG.png", "BS_CrackBone.png", "BS_Background.png", "Character_3_Shadow.png",
                         "BS_XrayMachine1.png", "BS_XrayMachine2.png", "BS_XrayMSwitchOff.png", "BS_BottleStand.png",
                         "BS_BloodInBottle.png", "BS_BloodBottleEmpty.png", "BS_BloodFillEmpty1.png",
                         "BS_PlateInjection.png"})},
          kXraySetUp},
         // The first screen of an ailment asks for an advertisement as it starts.
         {"the hint at the lamp", after(2.1), {hintFigure(kLamp), asked({"interstitialAd"})}},
         {"the lamp lit",
          tapAt({630, 800}),
          {shows("BS_Light.png"), hidden("Tv_PopupBG.png"), noHintFigure(), hidden("BS_XrayMachine2.png"),
           heard({"sfx_LightOn.mp3"})},
          {{"BS_Light.png", {630.78, 802.93}, 1}}},
         // A second after the lamp, the machine slides in from the right in 1 s.
         {"the machine sliding in",
          after(1.5),
          {},
          {{.file = "BS_XrayMachine2.png", .at = {768 / 2.f + 443.39, 310.88}, .within = 14}}},
         {"the machine in",
          after(0.6),
          {at("BS_XrayMachine2.png", {443.39, 310.88}), shows("BS_XrayMachine1.png"), shows("BS_XrayMSwitchOff.png"),
           hidden("BS_XrayCornor?.png"), hidden("BS_XrayLine.png"), noHintFigure()},
          {{"BS_XrayMachine1.png", {392.19, 512}, 1}, {"BS_XrayMachine2.png", kHeadHome, 1}}},
         {"the hint at the switch", after(1), {hintFigure({676.53, 318.18})}},
         {"the machine switched on",
          tapAt(kSwitch),
          {shows("BS_XrayMSwitchOn.png"), hidden("BS_XrayMSwitchOff.png"), showsCount("BS_XrayCornor[1-4].png", 4),
           at("Round_indication.png", {329.73, 500.49}), showsCount("BS_XrayLine.png", 1), noHintFigure(),
           heard({"ClickSoft.mp3", "ScanMachineOn.mp3"})},
          {{"BS_XrayMSwitchOn.png", {497, 172}, 1},
           {"BS_XrayLine.png", {233, 190}, 1},
           {"BS_XrayCornor1.png", kCornerHomes[0], 1},
           {"BS_XrayCornor2.png", kCornerHomes[1], 1},
           {"BS_XrayCornor3.png", kCornerHomes[2], 1},
           {"BS_XrayCornor4.png", kCornerHomes[3], 1}}},
         // The first ring grows to 1.1 in 0.2 s, then goes to 1 and back in 0.2 s each: 1.1 s on, it is half-way
         // down to 1.
         {"the hand shows the way",
          after(1.1),
          {handOnTheWay({384, 267.32}, {384, 839.2})},
          {{.file = "Round_indication.png",
            .at = kCracks[0],
            .scale = 1.05,
            .mayBeCovered = true,
            .scaleWithin = 0.02}}},
         // Held up short of the first crack, the head follows the finger up and down, the detector 20 above it, and
         // the frame's corners 70 below and 110 above it.
         {"the head held up",
          holdOver("BS_XrayMachine2.png", {443, 400}),
          {heard({"machineRunning.mp3"})},
          {{"BS_XrayMachine2.png", {443.39, 400}},
           {.file = "BS_XrayLine.png", .at = {400, 420}, .visible = false},
           {"BS_XrayCornor1.png", {226.3, 330}},
           {"BS_XrayCornor2.png", {226.3, 510}},
           {"BS_XrayCornor3.png", {570.37, 510}},
           {"BS_XrayCornor4.png", {570.37, 330}}}},
         // Let go, it glides home in 0.5 s, and the corners with it.
         {"let go",
          then({lift(), after(0.25)}),
          {notHeard("machineRunning.mp3")},
          {{.file = "BS_XrayMachine2.png", .at = {443.39, (400 + 310.88) / 2}, .within = 4},
           {.file = "BS_XrayCornor1.png", .at = {226.3, (330 + 241.8) / 2}, .within = 4},
           {.file = "BS_XrayCornor3.png", .at = {570.37, (510 + 424.49) / 2}, .within = 4}}},
         {"home again",
          after(0.3),
          {},
          {{"BS_XrayMachine2.png", kHeadHome}, {.file = "BS_XrayLine.png", .at = {400, 330.88}, .visible = false}}},
         {"the first photograph",
          playUntilHeard("x_ray_revel.mp3"),
          {shows("BS_XrayMachine4.png"), hidden("Round_indication.png"), showsCount("BS_CrackBone.png", 3),
           cornersOn({329.73, 500.49})},
          {{"BS_XrayMachine4.png", {112, 30}, 1}}},
         // The red light runs along its four slots, 0.1 s at each.
         {"the red light runs", after(0.25), {}, {{"BS_XrayMachine4.png", {192, 30}, 1}}},
         {"it is taken",
          then({playUntilHeard("camera.mp3"), after(0.1)}),
          {hidden("BS_XrayMachine4.png"), at("Round_indication.png", {442.37, 549.61}), heard({"camera.mp3"})}},
         {"the fourth photograph",
          playUntilHeard("camera.mp3", 4),
          {hidden("BS_CrackBone.png"), hidden("Round_indication.png")}},
         // With the first row the machine waits 0.5 s and goes off to the right in 1 s, and the blood stand and line
         // come in, 10 further right for this look, in 1 s.
         {"row 1, and the drip coming",
          then({playUntilRows(1), after(0.5)}),
          {},
          {{.file = "BS_BottleStand.png", .at = {(74.75 - 768 + 84.75) / 2, 691.43}, .within = 14},
           {.file = "BS_BloodFillEmpty1.png", .at = {(214.02 - 768 + 224.02) / 2, 514.3}, .within = 14}}},
         {"row 1",
          after(0.8),
          {checklist(1), hidden("BS_XrayCornor?.png")},
          {{.file = "BS_XrayMachine1.png", .at = {392.19 + 0.8f * 2 * 768, 512}, .within = 27}}},
         {"the drip in",
          then({closeChecklist, after(0.5)}),
          {hidden("BS_XrayMachine[12].png"), at("BS_BottleStand.png", {84.75, 691.43}),
           at("BS_BloodFillEmpty1.png", {224.02, 514.3}), filled(100, "BS_BloodInBottle.png"),
           hintFigure({227.33, 395.32})}},
         {"the blood line tapped",
          tapOn("BS_BloodFillEmpty1.png"),
          {shows("BS_BloodFill.png"), patient(Face::sick), noHintFigure(), heard({"ClickSoft.mp3", "MeterUp.mp3"})},
          {{"BS_BloodFill.png", {224.02, 514.3}, 1}}},
         {"the bottle drained",
          after(3.1),
          {shows("BS_BloodFillEmpty.png"), hidden("BS_BloodFill.png"), filled(0, "BS_BloodInBottle.png"),
           patient(Face::happy)}},
         {"row 2", then({playUntilRows(2), after(1.3)}), {checklist(2)}},
         {"the injection offered",
          then({closeChecklist, after(0.5)}),
          {hidden("BS_BottleStand.png"), shows("BS_PlateInjection.png"), at("BS_Injection.png", {65.51, 235.66}),
           patient(Face::idle), handOnTheWay({76.8, 267.13}, {476.16, 464.41})},
          {{"BS_PlateInjection.png", {104.45, 222.61}, 1},
           {"BS_Injection.png", {65.51, 235.66}, 1},
           {"BS_BottleStand.png", {74.75 - 768, 691.43}},
           {"BS_BloodFillEmpty.png", {214.02 - 768, 514.3}}}},
         {"the injection held away from the arm",
          then({holdOver("BS_Injection.png", {250, 650}), after(0.3)}),
          {at("Round_indication.png", {482.3, 462.1}), hidden("Hand_Indication.png")},
          {{"BS_Injection.png", {250, 650}}}},
         // Let go away from the arm, it slides back to the tray in 0.4 s.
         {"it slides back",
          then({lift(), after(0.2)}),
          {},
          {{.file = "BS_Injection.png", .at = (Vec2{250, 650} + Vec2{65.51, 235.66}) / 2.f, .within = 20}}},
         {"it is back", after(0.3), {at("BS_Injection.png", {65.51, 235.66}), hidden("Hand_Indication.png")}},
         {"the hand shows the way again", after(1.2), {handOnTheWay({76.8, 267.13}, {476.16, 464.41})}},
         // Brought to the arm in one move, so that it meets the arm's box as the finger lifts.
         {"the injection in the arm",
          [](Game& game) { game.drag(game.placeOf("BS_Injection.png"), kArm, 1); },
          {patient(Face::sick)}},
         // It goes in in 1 s, shrinking to 0.55 and turning to -30.
         {"the injection gone in",
          after(1.05),
          {},
          {{.file = "BS_Injection.png", .at = {515.07, 401.46}, .scale = 0.55, .rotation = -30, .within = 2}}},
         // A second later the syringe stands in the arm; its plunger goes 30 down into it in 1 s from 1.5 s after the
         // hit.
         {"the syringe stands in it",
          after(1.1),
          {shows("BS_InjectionUp.png"), shows("BS_InjectionPush.png"), hidden("BS_Injection.png"),
           heard({"injection.mp3"})},
          {{.file = "BS_InjectionUp.png", .at = {513.02, 404.53}, .scale = 1, .rotation = -30},
           {.file = "BS_InjectionPush.png", .at = {20, 68 + 0.65f * 30}, .within = 1.5}}},
         {"asleep",
          after(0.75),
          {patient(Face::asleep), hidden("BS_InjectionUp.png"), hidden("BS_PlateInjection.png")}},
     }},
    {"BoneJointJigshow",
     {.screen = "BoneJointJigshow"},
     {
         {"the start",
          atStart,
          {shows("BS_Popup1.png"), shows("BS_PBoneBroken.png"), hidden("BS_PBoneDone.png"),
           showsCount("BS_PUpItem[1-5].png", 5), showsCount("BS_PBackItem[1-5].png", 5),
           inFront("BS_PUpItem4.png", "BS_PBoneBroken.png"), at("BS_PBackItem2.png", {496.64, 553.45}),
           drawnInOrder({"BS_Popup1.png", "BS_PBoneBroken.png", "BS_PBackItem?.png", "BS_PUpItem?.png"})},
          kJigsawSetUp},
         // A piece taken stands under the finger, over the others.
         {"a piece held over another",
          holdOver("BS_PUpItem1.png", {516.1, 707.74}),
          {inFront("BS_PUpItem1.png", "BS_PUpItem5.png"), heard({"ClickSoft.mp3"}), asked({})},
          {{.file = "BS_PUpItem1.png", .at = {516.1, 707.74}, .z = 2}}},
         {"it is dropped off its outline",
          lift(),
          {showsCount("BS_PUpItem[1-5].png", 5), showsCount("BS_PBackItem[1-5].png", 5)}},
         // Back to where it lay in 0.5 s.
         {"it slides back",
          after(0.25),
          {notHeard("bone_Put.mp3")},
          {{.file = "BS_PUpItem1.png", .at = (Vec2{516.1, 707.74} + kPieceStarts[0]) / 2.f, .z = 1, .within = 15}}},
         {"it has slid back", after(0.35), {at("BS_PUpItem1.png", {584.7, 353.1})}},
         {"dropped on another piece's outline, it slides back too",
          then({after(0.3), dragOn("BS_PUpItem1.png", {496.64, 553.45}), after(0.6)}),
          {piecesInPlace(0)}},
         {"the first snap",
          playUntilHeard("bone_Put.mp3"),
          {showsCount("BS_PUpItem[1-5].png", 5), shows("BS_PBoneBroken.png"), at("BS_PUpItem1.png", {521.24, 472.08}),
           piecesInPlace(1), heard({"bone_Put.mp3"})},
          {{.file = "BS_PUpItem1.png", .at = {521.24, 472.08}, .z = 1}}},
         // It pulses once: 0.1 s on, it shrinks by 0.1 in 0.3 s.
         {"it pulses", after(0.25), {}, {{.file = "BS_PUpItem1.png", .at = {521.24, 472.08}, .scale = 0.95}}},
         {"the fourth snap", playUntilHeard("bone_Put.mp3", 4), {piecesInPlace(4), shows("BS_PBoneBroken.png")}},
         {"the fifth snap",
          playUntilHeard("bone_Put.mp3", 5),
          {shows("BS_PBoneDone.png"), hidden("BS_PBoneBroken.png"), hidden("BS_PUpItem?.png"),
           hidden("BS_PBackItem?.png")},
          {{"BS_PBoneDone.png", {384, 512}, 1}}},
         {"the checklist", after(1.3), {checklist(3), shows("BS_PBoneDone.png")}},
     }},
    {"BoneCalciumMiniGame",
     {.screen = "BoneCalciumMiniGame"},
     {
         {"the start",
          atStart,
          {shows("BCM_Background.png"), shows("BCM_BoneBox1.png"), shows("BCM_Bone.png"), shows("BCM_BoneBox2.png"),
           hidden("BCM_BoneBox3.png"), filled(0), hidden("Smoke_Blast*.png"), hidden("BCM_Calcium?.png")},
          kCalciumSetUp},
         // The sample comes down to (384, 712) in 2 s, while the screen dims in 1 s.
         {"the sample coming",
          after(1),
          {drawnInOrder(
               {"BCM_Background.png", "BCM_BoneBox1.png", "BCM_Bone.png", "BCM_BoneBox2.png", "BCM_Calcium1.png"}),
           inFront("BCM_BoneBox1.png", "Tv_PopupBG.png")},
          {{.file = "BCM_Calcium1.png", .at = {384, (1524 + 712) / 2}, .within = 8},
           {.file = "Tv_PopupBG.png", .at = {384, 512}, .opacity = 255}}},
         {"the sample rests in the dark",
          after(1.05),
          {at("BCM_Calcium1.png", {384, 712}), opacity("Tv_PopupBG.png", 255),
           inFront("BCM_Calcium1.png", "Tv_PopupBG.png"), noHintFigure()}},
         {"the hint at the bone", after(1.1), {hintFigure({389.12, 71.12})}},
         {"the first tap",
          tapOn("BCM_BoneBox1.png"),
          {shows("BCM_BoneBox3.png"), hidden("BCM_BoneBox2.png"), noHintFigure(), notHeard("Oven*")},
          {{"BCM_BoneBox3.png", {384, 242.57 - kTall}, 1}}},
         // The sample flies into the bone in 1 s.
         {"the sample flies in",
          after(0.5),
          {},
          {{.file = "BCM_Calcium1.png", .at = (Vec2{384, 712} + kBone) / 2.f, .within = 12}}},
         {"the sample has gone in", after(0.7), {hidden("BCM_Calcium?.png"), shows("BCM_BoneBox3.png")}},
         {"a bomb rests", after(1.05), {at("BCM_Calcium5.png", {384, 712}), hidden("BCM_Calcium1.png")}},
         {"the second tap", tapOn("BCM_BoneBox1.png"), {shows("BCM_BoneBox2.png"), hidden("BCM_BoneBox3.png")}},
         {"the game begins",
          after(3.2),
          {hidden("BCM_Calcium5.png"), hidden("Tv_PopupBG.png"), shows("BCM_Calcium?.png")}},
         {"a good catch",
          holdTheBoxUntilHeard("sfx_heart.mp3"),
          {shows("BCM_BoneBox3.png"), heard({"OvenDoorOpenSFX.mp3", "sfx_heart.mp3"})}},
         {"the bar a step up",
          then({lift(), after(1.05)}),
          {filled(5), shows("BCM_BoneBox2.png"), notHeard("OvenDoorCloseSFX.mp3")}},
         {"a bomb caught",
          then({holdTheBoxUntilHeard("snd_Bomb_Blast.mp3", barBeforeTheBomb), after(0.05)}),
          {at("Smoke_Blast?.png", {389.12, 71.12}), inFront("Smoke_Blast?.png", "BCM_Bone.png"),
           heard({"snd_Bomb_Blast.mp3"})},
          {{.file = "Smoke_Blast?.png", .at = kBone, .scale = 1, .z = 1}}},
         // Slid off the box, the lid closes with a sound.
         {"the finger slides off the box",
          [](Game& game) { game.slide({384, 400}); },
          {shows("BCM_BoneBox2.png"), heard({"OvenDoorCloseSFX.mp3"})}},
         {"the smoke clears", then({lift(), after(1)}), {hidden("Smoke_Blast?.png"), barDownForTheBomb()}},
         {"the win",
          then({playUntil("the game's end",
                          [](const Game& game) { return game.look().any("BCM_BoneBox1.png").tag == 1000; }),
                after(1)}),
          {opacity("Tv_PopupBG.png", 255), inFront("BCM_Bone.png", "Tv_PopupBG.png")},
          // The screen dims over all but the bone.
          {{.file = "Tv_PopupBG.png", .at = {384, 512}, .z = 8, .opacity = 255},
           {.file = "BCM_Bone.png", .at = kBone, .z = 8}}},
         {"the checklist", after(2.3), {checklist(3), filled(100)}},
     }},
    {"ColorThePictureMiniGame",
     {.screen = "ColorThePictureMiniGame"},
     {
         {"the start",
          atStart,
          {shows("ColorOuterBg.png"), shows("ColorOuterFrame.png"), shows("obj*_Item_1.png"),
           hidden("Color_Pencil1.png"), arrows(150, 255), shows("Color_Eraser.png"),
           at("setting_Next.png", {708, 870})},
          kColouringSetUp},
         // The first page's pencils grow each 0.25 s after the one before, in 0.2 s.
         {"the first page coming",
          after(0.6),
          {drawnInOrder({"BCM_Background.png", "ColorOuterBg.png", "ColorOuterFrame.png", "obj*_Item_*.png",
                         "*Border.png", "HBV_Panel.png", "HBV_NextButton.png", "Color_Pencil2.png", "Color_Eraser.png",
                         "setting_Next.png"})},
          {{.file = "Color_Pencil1.png", .at = {168.03, kPencilsY}, .scale = 1},
           {.file = "Color_Pencil1.png", .at = {465.97, kPencilsY}, .scale = engine::Scale{1, 0}},
           {.file = "Color_Pencil1.png", .at = {614.4, kPencilsY}, .scale = engine::Scale{1, 0}}}},
         {"the first page",
          after(0.7),
          {showsCount("Color_Pencil1.png", 4), showsCount("Color_Pencil2.png", 4),
           oneAt("Color_Pencil1.png", {168.03, 50}), inFront("Color_Pencil1.png", "Color_Pencil2.png")}},
         {"a pencil taken",
          tapAt({318.51, 100}),
          {oneAt("Color_Pencil1.png", {318.51, 70}), heard({"ClickSoft.mp3"})},
          {{"Color_Pencil1.png", {318.51, kPencilsY + 20}, 1}}},
         {"the eraser taken instead",
          then({after(0.9), tapOn("Color_Eraser.png")}),
          {oneAt("Color_Pencil1.png", {318.51, 50}), showsCount("Color_Pencil1.png", 4)}},
         // Shrinking by a tenth and back, 0.3 s each way, over and over.
         {"the eraser pulses on", kEraser.over(1.5), {kEraser.pulses(6)}},
         {"the next page",
          then({tapAt(kNextPencils), after(1.3)}),
          {showsCount("Color_Pencil1.png", 4), oneAt("Color_Pencil1.png", {318.51, 50}), arrows(255, 255)}},
         {"the last page",
          then({tapAt(kNextPencils), after(1.1), tapAt(kNextPencils), after(1.1)}),
          {showsCount("Color_Pencil1.png", 3), arrows(255, 150)}},
         {"done", tapOn("setting_Next.png"), {opacity("setting_Next.png", 254, 254), heard({"UiClick.mp3"})}},
         {"the checklist", after(1.3), {checklist(3)}},
     }},
    {"HandBandageView",
     {.screen = "HandBandageView"},
     {
         {"the start",
          atStart,
          {shows("HBV_Background.png"), patient(Face::idle), showsCount("HBV_PanelItem[12].png", 2),
           hidden("HBV_PanelItem[345].png"), arrows(150, 255), opacity("setting_Next.png", 150, 150),
           hidden("Char_Banded?.png"), hidden("Char_BandedHand?.png"), showsCount("Char_1_HandPart2.png", 2),
           at("HBV_PanelItem1.png", {226.3, -86.25}), at("HBV_PanelItem2.png", {523.26, -86.25}),
           drawnInOrder({"HBV_Background.png", "HBV_Panel.png", "HBV_PanelItem?.png", "setting_Next.png"}),
           drawnInOrder({"HBV_Panel.png", "HBV_NextButton.png"})},
          kBandageSetUp},
         {"the hand shows the way", after(2.1), {handOnTheWay({226.3, -86.25}, {440.32, 443.87})}},
         // A bandage carried shows over the patient.
         {"a bandage carried",
          holdOver("HBV_PanelItem1.png", {250, 650}),
          {inFront("HBV_PanelItem1.png", "Character_1_Body.png"), heard({"ClickSoft.mp3"})},
          {{.file = "HBV_PanelItem1.png", .at = {250, 650}, .z = 2}}},
         {"let go away from the arm, it glides back",
          then({lift(), after(0.3)}),
          {notHeard("Panel_Entry.mp3")},
          {{.file = "HBV_PanelItem1.png", .at = {226.3, kBandagesY}, .z = 0}}},
         {"the second page",
          then({after(0.4), tapAt(kNext)}),
          {showsCount("HBV_PanelItem[34].png", 2), hidden("HBV_PanelItem[125].png"), arrows(255, 255),
           heard({"UiClick.mp3"})}},
         {"the last page",
          then({after(0.6), tapAt(kNext), after(0.4)}),
          {shows("HBV_PanelItem5.png"), hidden("HBV_PanelItem[1234].png"), arrows(255, 150)}},
         {"a bandage missed",
          then({after(0.2), dragOn("HBV_PanelItem5.png", {150, 700}), after(0.3)}),
          {at("HBV_PanelItem5.png", {384, -86.25}), hidden("Char_Banded?.png"), opacity("setting_Next.png", 150, 150),
           hidden("Hand_Indication.png"), notHeard("Panel_Entry.mp3")}},
         {"the hand shows the way again", after(2), {shows("Hand_Indication.png")}},
         {"a bandage on",
          dragOn("HBV_PanelItem5.png", kArm),
          {bandaged(5), banded(5), soundHeard("Panel_Entry.mp3", 1), at("HBV_PanelItem5.png", {384, -86.25}),
           opacity("setting_Next.png", 255, 255), heard({"ClickSoft.mp3", "Panel_Entry.mp3"})},
          {{.file = "HBV_PanelItem5.png", .at = {384, kBandagesY}, .scale = 1, .z = 0}}},
         {"Done pulses on", kDone.over(1.4), {kDone.pulses(6)}},
         {"another bandage on",
          then({tapAt(kPrevious), after(0.6), dragOn("HBV_PanelItem3.png", kArm)}),
          {bandaged(3), banded(3), soundHeard("Panel_Entry.mp3", 2)}},
         {"done",
          then({after(0.7), tapOn("setting_Next.png")}),
          {opacity("setting_Next.png", 150, 150), heard({"UiClick.mp3"})}},
         {"the checklist", after(1.3), {checklist(4), bandaged(3)}},
     }},
    // The machine hums while its head is held, and stops with the last photograph though the finger stays down.
    {"BoneSurgeryViewLastPhotographHeld",
     {.screen = "BoneSurgeryView"},
     {
         {"the third photograph", playUntilHeard("camera.mp3", 3), {}},
         {"the head held on the last crack",
          [](Game& game) {
            game.wait(0.6);  // it glides home first
            game.down({300, game.placeOf("BS_XrayMachine2.png").y});
            game.slide({300, kCracks[3].y - 20}, 10);
          },
          {looping("machineRunning.mp3")}},
         {"the last photograph, the finger still down",
          [](Game& game) {
            for (int rub = 0; game.timesPlayed("camera.mp3") < 4 && rub < 300; ++rub)
              game.move({rub % 2 ? 306.f : 300.f, kCracks[3].y - 20});
            game.wait(0.5);
          },
          {soundHeard("camera.mp3", 4), looping("machineRunning.mp3", false)}},
     }},
};
INSTANTIATE_STORYBOARDS(Bone, kBoard);

// The dental scene's set-up, and each drag taking the next tooth.
const Storyboard kPlaces[] = {
    {"DentalSurgeryView",
     {.screen = "DentalSurgeryView"},
     {
         {"the start",
          atStart,
          {drawnInOrder({"DSV_backgroundZoom.png", "Char1_OpenmouthBack.png", "DSV_OpenMouth.png", "Char1Nose1.png",
                         "DSV_Tooth*.png", "DSV_Panel.png"})},
          dentalSetUp()},
         {"the first tooth dragged", holdOver("DSV_Tooth5.png", {300, 700}), {}, {{"DSV_Tooth1.png", {300, 700}, 1}}},
         {"a tap without a move", then({lift(), tapAt({600, 900})}), {}, {{"DSV_Tooth2.png", kTeeth[1], 1}}},
         {"the third drag takes the third tooth",
          dragOn("DSV_Tooth16.png", {500, 800}),
          {},
          {{"DSV_Tooth3.png", {500, 800}, 1}, {"DSV_Tooth2.png", kTeeth[1], 1}, {"DSV_Tooth16.png", kTeeth[15], 1}}},
     }},
};
INSTANTIATE_STORYBOARDS(BonePlaces, kPlaces);

// ---- Draws.

// Through the calcium game's lesson, to where the throws begin.
void pastTheLesson(Game& game) {
  game.wait(2.05);
  game.tapOn("BCM_BoneBox1.png");
  game.wait(2.2);
  game.tapOn("BCM_BoneBox1.png");
  game.wait(2.1);
}
// Each thrown item as it is first seen, showing or not: its picture and where it starts.
std::vector<Seen> throws(Game& game) {
  std::map<const void*, Seen> first;
  for (int steps = 0; steps < 60 * 7; ++steps) {
    game.step();
    const Sight sight = game.look();
    for (const Seen& item : sight.everything()) {
      if (item.tag > 0 && fits("BCM_Calcium?.png", item.file)) first.try_emplace(item.node, item);
    }
  }
  std::vector<Seen> all;
  for (const auto& [node, item] : first) all.push_back(item);
  return all;
}
std::vector<std::string> kinds(Game& game) {
  std::vector<std::string> drawn;
  for (const Seen& item : throws(game)) drawn.push_back(item.file.substr(std::string("BCM_Calcium").size(), 1));
  return drawn;
}
std::string bombsAreNamed(Game& game, const std::vector<std::string>&) {
  const Sight sight = game.look();
  for (const Seen& item : sight.everything()) {
    if (item.tag == 0 || !fits("BCM_Calcium?.png", item.file)) continue;
    if ((item.name == "Blast") != fits("BCM_Calcium[56].png", item.file)) return item.file + " is named " + item.name;
  }
  return "";
}
// From the bottom-left corner, or from just beyond the bottom-right one.
std::vector<std::string> sides(Game& game) {
  std::vector<std::string> drawn;
  for (const Seen& item : throws(game)) {
    drawn.push_back(item.place == Vec2{0, 0}     ? "left"
                    : item.place == Vec2{818, 0} ? "right"
                                                 : fmt::format("({}, {})", item.place.x, item.place.y));
  }
  return drawn;
}

// Each thrown item's arc: where it lands, 2 s after it is thrown, and how high it jumps above the line from its corner
// to the bone, read half-way, 1 s in.
struct Arc {
  float landsAt, height;
};
std::vector<Arc> arcs(Game& game) {
  struct Track {
    int steps = 0;
    float middleY = 0, lastX = 0;
  };
  std::map<const void*, Track> tracks;
  for (int steps = 0; steps < 60 * 8; ++steps) {
    game.step();
    const Sight sight = game.look();
    for (const Seen& item : sight.everything()) {
      if (item.tag == 0 || !fits("BCM_Calcium?.png", item.file)) continue;
      Track& track = tracks[item.node];
      if (++track.steps == 61) track.middleY = item.position.y;
      if (track.steps == 60 * 2 + 15) track.lastX = item.position.x;
    }
  }
  std::vector<Arc> all;
  for (const auto& [node, track] : tracks) {
    if (track.steps > 60 * 2 + 15) all.push_back({track.lastX, track.middleY - kBone.y / 2});
  }
  return all;
}
// Which quarter of a range a value falls in, as words; or the value, when it lies outside.
std::string quarterOf(float value, float least, float most, const std::string& unit) {
  const float quarter = (most - least) / 4;
  if (value < least - 1 || value > most + 1) return fmt::format("{} {}", value, unit);
  const int which = std::clamp(int((value - least) / quarter), 0, 3);
  return fmt::format("{} to {} {}", least + which * quarter, least + (which + 1) * quarter, unit);
}
// Within 100 units either side of the bone's middle.
std::vector<std::string> landings(Game& game) {
  std::vector<std::string> drawn;
  for (const Arc& arc : arcs(game)) drawn.push_back(quarterOf(arc.landsAt - kBone.x, -100, 100, "from the bone"));
  return drawn;
}
// From 600 to 900 units high.
std::vector<std::string> heights(Game& game) {
  std::vector<std::string> drawn;
  for (const Arc& arc : arcs(game)) drawn.push_back(quarterOf(arc.height, 600, 900, "high"));
  return drawn;
}

// The colouring picture, told by its parts.
const std::vector<std::string> kColouringPictures = {"Submarine", "Teddy",        "SpinningTop",
                                                     "Fish",      "SpinningTop2", "Tortoise"};
std::vector<std::string> colouringPicture(Game& game) {
  std::set<std::string> drawn;
  for (const Seen& part : game.look().all("obj*_Item_*.png")) {
    const int number = std::stoi(part.file.substr(3));
    drawn.insert(number >= 1 && number <= 6 ? kColouringPictures[number - 1] : part.file);
  }
  return {drawn.begin(), drawn.end()};
}
std::string framedByItsBorder(Game& game, const std::vector<std::string>& drawn) {
  const std::string border = drawn.front() + "Border.png";
  if (drawn.size() > 1) return "the parts of several pictures show";
  return game.look().inFront(border, "obj*_Item_*.png") ? "" : border + " does not frame the parts";
}

const Draw kDraws[] = {
    treatmentAfter("BoneSurgeryView",
                   {{"BoneJointJigshow", "BS_PBoneBroken.png"},
                    {"BoneCalciumMiniGame", "BCM_Bone.png"},
                    {"ColorThePictureMiniGame", "ColorOuterBg.png"}},
                   5),
    // The six kinds come up alike, so that one throw in three is a bomb.
    {.name = "BoneCalciumMiniGame_Kinds",
     .options = {.screen = "BoneCalciumMiniGame"},
     .reach = pastTheLesson,
     .drawn = kinds,
     .values = {"1", "2", "3", "4", "5", "6"},
     .eachItem = true,
     .mismatch = bombsAreNamed,
     .seeds = 40,
     .shares = {{"1", 1 / 6.}, {"2", 1 / 6.}, {"3", 1 / 6.}, {"4", 1 / 6.}, {"5", 1 / 6.}, {"6", 1 / 6.}},
     .shareWithin = 0.07},
    // Half the throws come from each corner.
    {.name = "BoneCalciumMiniGame_Sides",
     .options = {.screen = "BoneCalciumMiniGame"},
     .reach = pastTheLesson,
     .drawn = sides,
     .values = {"left", "right"},
     .eachItem = true,
     .seeds = 12,
     .shares = {{"left", 0.5}, {"right", 0.5}},
     .shareWithin = 0.12},
    // Each throw lands within 100 units of the bone's middle and jumps from 600 to 900 high, and each quarter of these
    // comes up alike.
    {.name = "BoneCalciumMiniGame_Landings",
     .options = {.screen = "BoneCalciumMiniGame"},
     .reach = pastTheLesson,
     .drawn = landings,
     .values = {"-100 to -50 from the bone", "-50 to 0 from the bone", "0 to 50 from the bone",
                "50 to 100 from the bone"},
     .eachItem = true,
     .seeds = 8,
     .shares = {{"-100 to -50 from the bone", 0.25},
                {"-50 to 0 from the bone", 0.25},
                {"0 to 50 from the bone", 0.25},
                {"50 to 100 from the bone", 0.25}},
     .shareWithin = 0.15},
    {.name = "BoneCalciumMiniGame_Heights",
     .options = {.screen = "BoneCalciumMiniGame"},
     .reach = pastTheLesson,
     .drawn = heights,
     .values = {"600 to 675 high", "675 to 750 high", "750 to 825 high", "825 to 900 high"},
     .eachItem = true,
     .seeds = 8,
     .shares =
         {{"600 to 675 high", 0.25}, {"675 to 750 high", 0.25}, {"750 to 825 high", 0.25}, {"825 to 900 high", 0.25}},
     .shareWithin = 0.15},
    {"ColorThePictureMiniGame_Picture",
     {.screen = "ColorThePictureMiniGame"},
     atStart,
     colouringPicture,
     {kColouringPictures.begin(), kColouringPictures.end()},
     false,
     framedByItsBorder,
     22},
};
INSTANTIATE_DRAWS(Bone, kDraws);

// ---- Touch boxes.

// The injection brought to the arm around the arm's box, from the side that the point lies on, so that it meets the
// box first where it is let go.
void injectionThere(Game& game, Vec2 point) {
  const Vec2 from = game.placeOf("BS_Injection.png"), middle{482.3, 462.1};
  const Vec2 away = point - middle;
  const Vec2 outwards = std::abs(away.x) / 82 > std::abs(away.y) / 156 ? Vec2{away.x > 0 ? 1.f : -1.f, 0}
                                                                       : Vec2{0, away.y > 0 ? 1.f : -1.f};
  const Vec2 approach = point + outwards * 100.f;
  const float lane = outwards.y > 0 ? 750 : 150;
  game.down(from);
  for (const Vec2 way : {Vec2{from.x, lane}, Vec2{approach.x, lane}, approach, point}) game.slide(way, 10);
  game.up();
  game.wait(0.1);
}
bool heardOnce(Game& game, const std::string& sound) { return game.timesPlayed(sound) == 1; }

// Which edges are tried: those at the window's edge are not.
constexpr std::array<bool, 4> kNotRight{true, false, true, true}, kNotBottom{true, true, false, true};

const TouchBox kBoxes[] = {
    // The lamp, 440 units square, lies partly beyond the right edge.
    {"BoneSurgeryViewLamp",
     {.screen = "BoneSurgeryView", .globals = {{"WhichCharacter", 1}}},
     atStart,
     Rect::around({630.78, 802.93}, {440, 440}),
     tapThere,
     [](Game& game) { return heardOnce(game, "sfx_LightOn.mp3"); },
     3,
     kNotRight},
    // The switch, 104 units square at (497, 172) on the 556 by 340 head resting at (443.39, 310.88).
    {"BoneSurgeryViewSwitch",
     {.screen = "BoneSurgeryView", .globals = {{"WhichCharacter", 1}}},
     then({tapAt({630, 800}), after(2.1)}),
     Rect::around(Vec2{443.39 - 278 + 497, 310.88 - 170 + 172}, {104, 104}),
     tapThere,
     [](Game& game) { return heardOnce(game, "ScanMachineOn.mp3"); }},
    // The blood line, 240 by 320, come in for look 1.
    {"BoneSurgeryViewBloodLine",
     {.screen = "BoneSurgeryView", .globals = {{"WhichCharacter", 1}}},
     then({playUntilRows(1), closeChecklist, after(1)}),
     Rect::around({214.02, 514.3}, {240, 320}),
     tapThere,
     [](Game& game) { return heardOnce(game, "MeterUp.mp3"); }},
    // The injection, 100 by 248 about the finger, meets the arm's box, 64 units square at (482.3, 462.1).
    {"BoneSurgeryViewInjection",
     {.screen = "BoneSurgeryView", .globals = {{"WhichCharacter", 1}}},
     then({playUntilRows(2), closeChecklist, after(0.6)}),
     Rect::around({482.3, 462.1}, Vec2{64, 64} + Vec2{100, 248}),
     injectionThere,
     [](Game& game) { return game.look().any("BS_Injection.png").tag == 10; }},
    // A piece snaps when its middle lies from 20 units left of and below its outline's middle to 10 right of and
    // above it.
    {"BoneJointJigshowSnap",
     {.screen = "BoneJointJigshow"},
     atStart,
     Rect{{521.22 - 20, 472.08 - 20}, {521.22 + 10, 472.08 + 10}},
     dropThere("BS_PUpItem1.png"),
     [](Game& game) { return heardOnce(game, "bone_Put.mp3"); },
     2},
    // The calcium box, 440 by 272, opens the lid while the game runs; its bottom lies at the window's.
    {"BoneCalciumMiniGameBox",
     {.screen = "BoneCalciumMiniGame"},
     pastTheLesson,
     Rect::around({384, 138.94 - kTall}, {440, 272}),
     tapThere,
     [](Game& game) { return heardOnce(game, "OvenDoorOpenSFX.mp3"); },
     3,
     kNotBottom},
    // A pencil, 110 by 150 standing on its place.
    {"ColorThePictureMiniGamePencil",
     {.screen = "ColorThePictureMiniGame"},
     after(1.3),
     Rect::at({168.03 - 55, kPencilsY}, {110, 150}),
     tapThere,
     [](Game& game) {
       return oneAt("Color_Pencil1.png", {168.03, kPencilsY + 20}).holds(game);
     }},
    {"ColorThePictureMiniGameDone",
     {.screen = "ColorThePictureMiniGame"},
     atStart,
     Rect::around({708, 740 + kTall}, {116, 116}),
     tapThere,
     [](Game& game) { return heardOnce(game, "UiClick.mp3"); },
     3,
     kNotRight},
    // A bandage, 150 units square standing on the finger, meets the arm's box, 64 units square at three times.
    {"HandBandageViewArm",
     {.screen = "HandBandageView"},
     atStart,
     Rect{{432.13 - 96 - 75, 437.54 - 96 - 150}, {432.13 + 96 + 75, 437.54 + 96}},
     dropThere("HBV_PanelItem1.png"),
     [](Game& game) { return heardOnce(game, "Panel_Entry.mp3"); }},
    {"HandBandageViewNext",
     {.screen = "HandBandageView"},
     atStart,
     Rect::around({717.82, 125.89 - kTall}, {96, 96}),
     tapThere,
     [](Game& game) { return heardOnce(game, "UiClick.mp3"); },
     3,
     kNotRight},
};
INSTANTIATE_TOUCH_BOXES(Bone, kBoxes);

}  // namespace
}  // namespace stage
