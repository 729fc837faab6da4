#include <fmt/core.h>

#include "stage/facts.h"
#include "stage/player.h"

namespace stage {
namespace {

constexpr Vec2 kBetweenEyes{392, 576};

// The first number in a picture's name after this prefix.
int numberAfter(const std::string& prefix, const Seen& thing) { return std::stoi(thing.file.substr(prefix.size())); }

std::vector<Seen> labels(const Sight& sight) {
  std::vector<Seen> found;
  for (const Seen& thing : sight.everything()) {
    if (thing.showing && !thing.text.empty()) found.push_back(thing);
  }
  return found;
}

void firstScreen(Hand& hand) {
  const Sight sight = hand.look();
  if (const auto bottle = sight.find("ESV_ThumbItem1.png")) {
    hand.drag(bottle->centre(), kBetweenEyes);
  } else if (const auto pads = sight.find("ESV_ThumbItem2.png")) {
    constexpr Vec2 kCotton{0, 135};
    hand.press(pads->centre());
    while (const auto wet = hand.find("Eye_Drop_?")) hand.rub(wet->centre() - kCotton, {25, 0}, 1);
  } else if (const auto tester = sight.find("ESV_ThumbItem3.png")) {
    hand.drag(tester->centre(), kBetweenEyes);
  }
}

// Slides a knob until the gap that it closes is gone, looking again after each try.
void slideKnob(Hand& hand, const Seen& knob, const std::function<Vec2(const Sight&)>& gap) {
  const auto isSet = [&] { return glm::length(gap(hand.look())) <= 2; };
  if (isSet()) return;
  hand.press(knob.centre());
  for (int tries = 0; tries < 3 && !isSet(); ++tries) hand.moveTo(hand.position() + gap(hand.look()), 300);
}

void eyeChart(Hand& hand) {
  for (const int side : {0, 1}) {
    for (const bool sideways : {true, false}) {
      const Seen knob = hand.look().all(sideways ? "ELV_ScaleMeterV.png" : "ELV_ScaleMeterH.png").at(side);
      slideKnob(hand, knob, [=](const Sight& sight) {
        const auto charts = sight.all("ELV_letterBoard1.png");
        return charts.empty() ? Vec2{} : (charts[0].centre() - charts[1 + side].centre()) * Vec2{sideways, !sideways};
      });
    }
  }
}

void watches(Hand& hand) {
  for (int meter = 0; meter < 4; ++meter) {
    slideKnob(hand, hand.look().all("ELV2_MeterButton1.png").at(meter), [meter](const Sight& sight) {
      const auto height = [&](const char* picture) { return sight.all(picture).at(meter).centre().y; };
      return Vec2{0, height("ELV2_MeterButton2.png") - height("ELV2_MeterButton1.png")};
    });
  }
  hand.lift();
  hand.wait(1.5f);
  for (const Seen& watch : hand.look().all("ELV2_Watch*")) {
    const std::string time = fmt::format("{:02}.00", numberAfter("ELV2_Watch", watch));
    for (const Seen& label : labels(hand.look())) {
      if (label.text == time) hand.tap(label.centre());
    }
  }
}

// Tries each lens in the first empty frame, and gives the other frame the same one as soon as it has found it.
void lensFitting(Hand& hand) {
  const auto emptyFrames = [&hand] { return hand.look().all("ELV3_Frame?_1.png"); };
  for (const Seen& lens : hand.look().all("ELV3_PanelGlass?.png")) {
    for (const Seen& frame : emptyFrames()) {
      const std::size_t before = emptyFrames().size();
      hand.drag(lens.centre(), frame.centre());
      hand.wait(0.7f);
      if (emptyFrames().size() == before) break;
    }
  }
}

// The number in the frame is behind all the others.
void balloonPopping(Hand& hand) {
  const std::vector<Seen> numbers = labels(hand.look());
  const auto wanted = std::find_if(numbers.begin() + 1, numbers.end(),
                                   [&](const Seen& number) { return number.text == numbers.front().text; });
  if (wanted == numbers.end()) return;
  hand.tap(wanted->centre());
  hand.wait(0.4f);
}

void spotTheDifference(Hand& hand) {
  const Sight sight = hand.look();
  for (const Seen& item : sight.all("STD?_DiffItem*")) {
    const auto roundIt = [&item](const Seen& circle) { return glm::distance(circle.centre(), item.centre()) < 1; };
    if (std::ranges::any_of(sight.all("STD_Circle.png"), roundIt)) continue;
    hand.tap(item.centre());
    return hand.wait(0.8f);
  }
}

void balloonColours(Hand& hand) {
  const auto balloon = hand.find("BallonColor[0-9]*");
  if (!balloon) return;
  hand.tap(hand.look().any(fmt::format("BallonColorBox{}.png", numberAfter("BallonColor", *balloon))).centre());
  hand.wait(0.5f);
}

void gogglesCare(Hand& hand) {
  for (int pages = hand.choose(5); pages > 0; --pages) {
    hand.tap(hand.look().any("HBV_NextButton.png").centre());
    hand.wait(0.5f);
  }
  const std::vector<Seen> goggles = hand.look().all("ESV_ThmGoggles*");
  if (goggles.empty()) return;
  hand.drag(goggles[hand.choose(goggles.size())].centre(), kBetweenEyes);
  hand.wait(1);
  hand.tap(hand.look().any("setting_Next.png").centre());
}

const Player kPlayers[] = {
    {"EyeSurgeryView", {4, 0}, {1, 2}, firstScreen},
    {"EyeLensView1", {4, 2}, {}, eyeChart},
    {"EyeLensView2", {4, 2}, {}, watches},
    {"EyeLensView3", {4, 2}, {}, lensFitting},
    {"BalloonBlastMinigame", {4, 2}, {3}, balloonPopping},
    {"SpotTheDifference", {4, 2}, {3}, spotTheDifference},
    {"BalloonColorMinigame", {4, 2}, {3}, balloonColours},
    {"EyeLensGogglesView", {4, 3}, {4}, gogglesCare},
};

// What sets these screens apart from the rules that every screen keeps.
const Facts kFacts[] = {
    {.screen = "EyeLensView1",
     .win = Facts::Win{"ELV_letterBoard3.png"},  // the sharp chart
     .soundsAtItsEnd = {"sfxMeterScale.mp3"},    // the chart's knobs keep their last place and whirr on
     // The knobs move only strictly inside their ranges: the two upright ones from 425 to 740, the left level one from
     // 50 to 350 and the right one from 436 to 730.
     .limits = {{"ELV_ScaleMeterH.png", upright(425, 740)},
                {"ELV_ScaleMeterV.png", across(50, 350)},
                {"ELV_ScaleMeterV.png", across(436, 730)}}},
    {.screen = "EyeLensView2",
     .marksAStep = {"ELV2_Progres.png"},  // a lit lamp for each knob set
     // The watches' knobs take heights from 60 to 255 only.
     .limits = {{"ELV2_MeterButton1.png", upright(60, 255)}}},
    // The balloons bounce on, with their numbers, until the checklist leads on.
    {.screen = "BalloonBlastMinigame", .movesOnAfterAWin = {{"ELV_Balloon*.png"}, {""}}},
    {.screen = "SpotTheDifference", .praiseBeforeItsRow = 1},  // at the fifth find, as the bar fills
};
const FactsSignUp kSignUp(kFacts);

}  // namespace
}  // namespace stage
