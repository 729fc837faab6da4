// What the screens hand to one another. Everything here belongs to the frame thread.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/skeleton/skeleton.h"

namespace game {

using namespace engine;

constexpr Vec2 kWindow{768, 1024};
constexpr Vec2 kCentre{384, 512};

// The values of SurgeryNo. The lobby never draws the tooth.
enum Ailment { kFace = 1, kBone = 2, kTooth = 3, kEye = 4, kHair = 5, kLaboratory = 6, kLungs = 7, kStomach = 9 };

// The run: one patient, from the lobby to the star.
inline int SurgeryNo = 0;
inline int WhichCharacter = 1;         // the patient's look, 1 to 5
inline int HowManyToolComplete = 0;    // checklist showings so far; it steers the run
inline bool isEnterFromLevel = false;  // the entry room receives the ill patient, not the cured one
inline int WhichGooglesSelected = 0;
inline int whichColorBanded = 1;
inline int WhichTubeLiquid = 1;

// The overlays.
inline bool isTaskListOpen = false;
inline bool isExitPopupVisible = false;
inline bool isAdsShow = false;  // the settings panel built next asks for a full-screen advertisement
inline int how_open = 1;        // the layout of the settings panel built next
inline int isMusic = 1;

// The tall layout: screens squash themselves, and things along the top and bottom edges move outwards by i5Height.
inline bool isIphon5 = false;
inline float i5Height = 0;

// The patients' heads, by look and by name. They are never drawn: each patient's head shares the data of one.
inline int isTotalMainCharacter = 5;
inline std::array<std::map<std::string, std::unique_ptr<Skeleton>>, 6> skeleRendererMainChar;
// Loads it if it is not there yet.
const Skeleton& patientSkeleton(int look);

// The store's keys.
constexpr const char* kInstalledKey = "GameInstalled";
constexpr const char* kCuredKey = "TotalSurgeryComplete";
constexpr const char* kStarsKey = "TotalStar";
// Changes a stored counter, writes the store out, and returns the new value. It stops at the ends of its range.
int addToStored(const std::string& key, int change);

constexpr float kMusicVolume = 0.2f;

}  // namespace game
