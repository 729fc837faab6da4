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

const Storyboard kBoard[] = {
    {"BoneSurgeryView",
     {.screen = "BoneSurgeryView", .globals = {{"WhichCharacter", 3}}},
     {
         {"the start",
          atStart,
          {shows("BS_Background.png"), shows("Character_3_Shadow.png"), opacity("Tv_PopupBG.png", 100, 100),
           hidden("BS_Light.png"), patient(Face::sad), hidden("BS_XrayMachine2.png"), hidden("BS_BottleStand.png"),
           hidden("BS_PlateInjection.png"), hidden("BS_Injection.png"), noHintFigure()}},
         {"the hint at the lamp", after(2.1), {hintFigure(kLamp)}},
         {"the lamp lit",
          tapAt({630, 800}),
          {shows("BS_Light.png"), hidden("Tv_PopupBG.png"), noHintFigure(), hidden("BS_XrayMachine2.png")}},
         {"the machine in",
          after(2.1),
          {at("BS_XrayMachine2.png", {443.39, 310.88}), shows("BS_XrayMachine1.png"), shows("BS_XrayMSwitchOff.png"),
           hidden("BS_XrayCornor?.png"), hidden("BS_XrayLine.png"), noHintFigure()}},
         {"the hint at the switch", after(1), {hintFigure({676.53, 318.18})}},
         {"the machine switched on",
          tapAt(kSwitch),
          {shows("BS_XrayMSwitchOn.png"), hidden("BS_XrayMSwitchOff.png"), showsCount("BS_XrayCornor[1-4].png", 4),
           at("Round_indication.png", {329.73, 500.49}), showsCount("BS_XrayLine.png", 1), noHintFigure()}},
         {"the hand shows the way", after(1.1), {handOnTheWay({384, 267.32}, {384, 839.2})}},
         {"the first photograph",
          playUntilHeard("x_ray_revel.mp3"),
          {shows("BS_XrayMachine4.png"), hidden("Round_indication.png"), showsCount("BS_CrackBone.png", 3),
           cornersOn({329.73, 500.49})}},
         {"it is taken",
          then({playUntilHeard("camera.mp3"), after(0.1)}),
          {hidden("BS_XrayMachine4.png"), at("Round_indication.png", {442.37, 549.61})}},
         {"the fourth photograph",
          playUntilHeard("camera.mp3", 4),
          {hidden("BS_CrackBone.png"), hidden("Round_indication.png")}},
         {"row 1", then({playUntilRows(1), after(1.3)}), {checklist(1), hidden("BS_XrayCornor?.png")}},
         {"the drip in",
          then({closeChecklist, after(0.5)}),
          {hidden("BS_XrayMachine[12].png"), at("BS_BottleStand.png", {84.75, 691.43}),
           at("BS_BloodFillEmpty1.png", {224.02, 514.3}), filled(100, "BS_BloodInBottle.png"),
           hintFigure({227.33, 395.32})}},
         {"the blood line tapped",
          tapOn("BS_BloodFillEmpty1.png"),
          {shows("BS_BloodFill.png"), patient(Face::sick), noHintFigure()}},
         {"the bottle drained",
          after(3.1),
          {shows("BS_BloodFillEmpty.png"), hidden("BS_BloodFill.png"), filled(0, "BS_BloodInBottle.png"),
           patient(Face::happy)}},
         {"row 2", then({playUntilRows(2), after(1.3)}), {checklist(2)}},
         {"the injection offered",
          then({closeChecklist, after(0.5)}),
          {hidden("BS_BottleStand.png"), shows("BS_PlateInjection.png"), at("BS_Injection.png", {65.51, 235.66}),
           patient(Face::idle), shows("Hand_Indication.png")}},
         {"the injection held away from the arm",
          then({holdOver("BS_Injection.png", {250, 650}), after(0.3)}),
          {at("Round_indication.png", {482.3, 462.1}), hidden("Hand_Indication.png")}},
         {"it slides back", then({lift(), after(0.5)}), {at("BS_Injection.png", {65.51, 235.66})}},
         {"the injection in the arm", dragOn("BS_Injection.png", kArm), {patient(Face::sick)}},
         {"the syringe stands in it",
          after(2.15),
          {shows("BS_InjectionUp.png"), shows("BS_InjectionPush.png"), hidden("BS_Injection.png")}},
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
           inFront("BS_PUpItem4.png", "BS_PBoneBroken.png"), at("BS_PBackItem2.png", {496.64, 553.45})}},
         {"a piece held over another",
          holdOver("BS_PUpItem1.png", {516.1, 707.74}),
          {inFront("BS_PUpItem1.png", "BS_PUpItem5.png")}},
         {"it is dropped off its outline",
          lift(),
          {showsCount("BS_PUpItem[1-5].png", 5), showsCount("BS_PBackItem[1-5].png", 5)}},
         {"it has slid back", after(0.6), {at("BS_PUpItem1.png", {584.7, 353.1})}},
         {"dropped on another piece's outline, it slides back too",
          then({after(0.3), dragOn("BS_PUpItem1.png", {496.64, 553.45}), after(0.6)}),
          {piecesInPlace(0)}},
         {"the first snap",
          playUntilHeard("bone_Put.mp3"),
          {showsCount("BS_PUpItem[1-5].png", 5), shows("BS_PBoneBroken.png"), at("BS_PUpItem1.png", {521.24, 472.08}),
           piecesInPlace(1)}},
         {"the fourth snap", playUntilHeard("bone_Put.mp3", 4), {piecesInPlace(4), shows("BS_PBoneBroken.png")}},
         {"the fifth snap",
          playUntilHeard("bone_Put.mp3", 5),
          {shows("BS_PBoneDone.png"), hidden("BS_PBoneBroken.png"), hidden("BS_PUpItem?.png"),
           hidden("BS_PBackItem?.png")}},
         {"the checklist", after(1.3), {checklist(3), shows("BS_PBoneDone.png")}},
     }},
    {"BoneCalciumMiniGame",
     {.screen = "BoneCalciumMiniGame"},
     {
         {"the start",
          atStart,
          {shows("BCM_Background.png"), shows("BCM_BoneBox1.png"), shows("BCM_Bone.png"), shows("BCM_BoneBox2.png"),
           hidden("BCM_BoneBox3.png"), filled(0), hidden("Smoke_Blast*.png"), hidden("BCM_Calcium?.png")}},
         {"the sample rests in the dark",
          after(2.05),
          {at("BCM_Calcium1.png", {384, 712}), opacity("Tv_PopupBG.png", 255),
           inFront("BCM_Calcium1.png", "Tv_PopupBG.png"), noHintFigure()}},
         {"the hint at the bone", after(1.1), {hintFigure({389.12, 71.12})}},
         {"the first tap",
          tapOn("BCM_BoneBox1.png"),
          {shows("BCM_BoneBox3.png"), hidden("BCM_BoneBox2.png"), noHintFigure()}},
         {"the sample has gone in", after(1.2), {hidden("BCM_Calcium?.png"), shows("BCM_BoneBox3.png")}},
         {"a bomb rests", after(1.05), {at("BCM_Calcium5.png", {384, 712}), hidden("BCM_Calcium1.png")}},
         {"the second tap", tapOn("BCM_BoneBox1.png"), {shows("BCM_BoneBox2.png"), hidden("BCM_BoneBox3.png")}},
         {"the game begins",
          after(3.2),
          {hidden("BCM_Calcium5.png"), hidden("Tv_PopupBG.png"), shows("BCM_Calcium?.png")}},
         {"a good catch", holdTheBoxUntilHeard("sfx_heart.mp3"), {shows("BCM_BoneBox3.png")}},
         {"the bar a step up", then({lift(), after(1.05)}), {filled(5), shows("BCM_BoneBox2.png")}},
         {"a bomb caught",
          then({holdTheBoxUntilHeard("snd_Bomb_Blast.mp3", barBeforeTheBomb), after(0.05)}),
          {at("Smoke_Blast?.png", {389.12, 71.12}), inFront("Smoke_Blast?.png", "BCM_Bone.png")}},
         {"the smoke clears", then({lift(), after(1)}), {hidden("Smoke_Blast?.png"), barDownForTheBomb()}},
         {"the win",
          then({playUntil("the game's end",
                          [](const Game& game) { return game.look().any("BCM_BoneBox1.png").tag == 1000; }),
                after(1)}),
          {opacity("Tv_PopupBG.png", 255), inFront("BCM_Bone.png", "Tv_PopupBG.png")}},
         {"the checklist", after(2.3), {checklist(3), filled(100)}},
     }},
    {"ColorThePictureMiniGame",
     {.screen = "ColorThePictureMiniGame"},
     {
         {"the start",
          atStart,
          {shows("ColorOuterBg.png"), shows("ColorOuterFrame.png"), shows("obj*_Item_1.png"),
           hidden("Color_Pencil1.png"), arrows(150, 255), shows("Color_Eraser.png"),
           at("setting_Next.png", {708, 870})}},
         {"the first page",
          after(1.3),
          {showsCount("Color_Pencil1.png", 4), showsCount("Color_Pencil2.png", 4),
           oneAt("Color_Pencil1.png", {168.03, 50}), inFront("Color_Pencil1.png", "Color_Pencil2.png")}},
         {"a pencil taken", tapAt({318.51, 100}), {oneAt("Color_Pencil1.png", {318.51, 70})}},
         {"the eraser taken instead",
          then({after(0.9), tapOn("Color_Eraser.png")}),
          {oneAt("Color_Pencil1.png", {318.51, 50}), showsCount("Color_Pencil1.png", 4)}},
         {"the next page",
          then({tapAt(kNextPencils), after(1.3)}),
          {showsCount("Color_Pencil1.png", 4), oneAt("Color_Pencil1.png", {318.51, 50}), arrows(255, 255)}},
         {"the last page",
          then({tapAt(kNextPencils), after(1.1), tapAt(kNextPencils), after(1.1)}),
          {showsCount("Color_Pencil1.png", 3), arrows(255, 150)}},
         {"done", tapOn("setting_Next.png"), {opacity("setting_Next.png", 254, 254)}},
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
           at("HBV_PanelItem1.png", {226.3, -86.25}), at("HBV_PanelItem2.png", {523.26, -86.25})}},
         {"the hand shows the way", after(2.1), {handOnTheWay({226.3, -86.25}, {440.32, 443.87})}},
         {"the second page",
          tapAt(kNext),
          {showsCount("HBV_PanelItem[34].png", 2), hidden("HBV_PanelItem[125].png"), arrows(255, 255)}},
         {"the last page",
          then({after(0.6), tapAt(kNext), after(0.4)}),
          {shows("HBV_PanelItem5.png"), hidden("HBV_PanelItem[1234].png"), arrows(255, 150)}},
         {"a bandage missed",
          then({after(0.2), dragOn("HBV_PanelItem5.png", {150, 700}), after(0.3)}),
          {at("HBV_PanelItem5.png", {384, -86.25}), hidden("Char_Banded?.png"), opacity("setting_Next.png", 150, 150),
           hidden("Hand_Indication.png")}},
         {"the hand shows the way again", after(2), {shows("Hand_Indication.png")}},
         {"a bandage on",
          dragOn("HBV_PanelItem5.png", kArm),
          {bandaged(5), banded(5), soundHeard("Panel_Entry.mp3", 1), at("HBV_PanelItem5.png", {384, -86.25}),
           opacity("setting_Next.png", 255, 255)}},
         {"another bandage on",
          then({after(0.7), tapAt(kPrevious), after(0.6), dragOn("HBV_PanelItem3.png", kArm)}),
          {bandaged(3), banded(3), soundHeard("Panel_Entry.mp3", 2)}},
         {"done", then({after(0.7), tapOn("setting_Next.png")}), {opacity("setting_Next.png", 150, 150)}},
         {"the checklist", after(1.3), {checklist(4), bandaged(3)}},
     }},
};
INSTANTIATE_STORYBOARDS(Bone, kBoard);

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
    {"BoneCalciumMiniGame_Kinds",
     {.screen = "BoneCalciumMiniGame"},
     pastTheLesson,
     kinds,
     {"1", "2", "3", "4", "5", "6"},
     true,
     bombsAreNamed,
     3},
    {"BoneCalciumMiniGame_Sides",
     {.screen = "BoneCalciumMiniGame"},
     pastTheLesson,
     sides,
     {"left", "right"},
     true,
     nullptr,
     2},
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

}  // namespace
}  // namespace stage
