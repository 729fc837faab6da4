// Nothing is lost, and no damaged file stops the game.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/fixture.h"
#include "engine/particles/particles.h"
#include "engine/scene/label.h"
#include "engine/skeleton/skeleton.h"

namespace stage {
namespace {

using testing::HasSubstr;

// Six rounds share one folder, so the copies set aside by earlier rounds are still there when the
// next damaged store is met.
TEST(Store, ADamagedOneIsKeptAsideAndTheGameStartsAsOnAFirstRun) {
  const Scratch folder;
  // The contents fail at different depths: nothing at all, JSON cut off inside a key, raw bytes, a
  // root that is an array, text where a number belongs, and a number too large for 32 bits. The
  // third is given its length because it begins with a zero byte and would otherwise end there.
  const std::string damaged[] = {"",
                                 R"({"GameInstalled": true, "TotalSt)",
                                 std::string("\0\xff\x01", 3),
                                 "[1, 2]",
                                 R"({"GameInstalled": true, "TotalStar": "many"})",
                                 R"({"GameInstalled": true, "TotalStar": 99999999999})"};
  for (int copy = 1; const std::string& content : damaged) {
    writeFile(folder / "store", content);
    const Stage stage({.storeFile = folder / "store"});
    EXPECT_EQ(store().number("TotalStar"), 10);
    EXPECT_THAT(stage.logLines(), Contains(HasSubstr("is damaged")));
    // The first copy has no number and later ones count from 2: store.damaged, store.damaged2,
    // store.damaged3. An earlier copy is not overwritten.
    EXPECT_EQ(readFile(folder / "store.damaged" + (copy == 1 ? "" : std::to_string(copy))), content);
    ++copy;
  }
}

TEST(Store, OneThatCannotBeWrittenIsLoggedAndPlayGoesOn) {
  const Scratch folder;
  std::filesystem::create_directories(folder / "taken/by a folder");
  // Opening /dev/full works but writing to it fails for lack of space. The link's name ends in
  // .new, so this case depends on the store writing there before it replaces the file itself.
  std::filesystem::create_symlink("/dev/full", folder / "full.new");
  for (const char* file : {"no/such/folder", "taken", "full"}) {
    Stage stage({.storeFile = folder / file});
    EXPECT_THAT(stage.logLines(), Contains(HasSubstr("cannot be written"))) << file;
    EXPECT_EQ(store().number("TotalStar"), 10);
    EXPECT_TRUE(stage.solve());
  }
}

TEST(Store, HoldsTheOldOrTheNewValueWhenTheProcessIsKilled) {
  const Scratch folder;
  const Game game;
  std::mt19937 whim(1);
  for (int round = 0; round < 200; ++round) {
    Store before(folder / "store");
    int flushed = before.number("count"), news[2];
    ASSERT_EQ(pipe(news), 0);
    const pid_t child = fork();
    // The child alone enters this loop, and leaves it by being killed or by _exit, so it never
    // runs the rest of the test.
    for (int count = flushed + 1; child == 0; ++count) {
      before.set("count", count);
      before.flush();
      // The report comes after the flush, so a number in the pipe is already on disk.
      if (write(news[1], &count, sizeof count) < 0) _exit(1);
    }
    // Without this the parent would hold the pipe open itself, and the draining loop below would
    // never meet its end.
    close(news[1]);
    // Waits for the first flush, so the kill falls somewhere after it.
    ASSERT_EQ(read(news[0], &flushed, sizeof flushed), sizeof flushed);
    usleep(whim() % 5000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(news[0], &flushed, sizeof flushed) > 0) continue;
    close(news[0]);
    // If the last report was 41, the file holds 41, or 42 when the kill came between flushing 42
    // and reporting it.
    ASSERT_THAT(Store(folder / "store").number("count"), testing::AnyOf(flushed, flushed + 1));
  }
  EXPECT_THAT(game.logLines(), IsEmpty());
}

TEST(DamagedFiles, AreLoggedOnceByNameAndTheGameGoesOnWithoutThem) {
  using Use = void (*)(Scene&);
  const Use picture = [](Scene& scene) { scene.addSprite("arrow.png", {}); };
  const Use effect = [](Scene&) { playEffect("No.mp3"); };
  const Use music = [](Scene&) { audio().playMusic("No.mp3", true); };
  const Use font = [](Scene& scene) { scene.add<Label>("1", "Arial_Rounded_MT_ExtraBold_1.ttf", 30); };
  const Use particles = [](Scene& scene) { scene.add<Particles>("toolComplete.plist")->restart(); };
  const Use sheet = [](Scene&) { Engine::get().pictures().loadSheet("toolComplete.plist"); };
  const Use shader = [](Scene&) { Shader::load("toolComplete.plist", "toolComplete.plist"); };
  const Use skeleton = [](Scene& scene) {
    Skeleton* hand = scene.add<Skeleton>("Hand_Indicat");
    hand->play("Animation_2", Skeleton::Play::looping);
    hand->setSlotAlpha("Hand", hand->bonePosition("root").x);
  };
  const std::tuple<const char*, Use, std::string> cases[] = {
      {"arrow.png", picture, "\x89PNG\r\n\x1a\n"},
      {"No.mp3", effect, "RIFF"},
      {"No.mp3", music, "RIFF"},
      {"Arial_Rounded_MT_ExtraBold_1.ttf", font, "OTTO"},
      {"toolComplete.plist", particles, "<plist><dict><key>picture</key><integer>x</integer></dict></plist>"},
      {"toolComplete.plist", sheet, "<plist><array/></plist>"},
      {"toolComplete.plist", shader, "void main() {"},
      {"Hand_Indicat.atlas", skeleton, R"({"picture": 3})"},
      {"Hand_Indicat.json", skeleton, R"({"bones": [{"name": "a", "parent": "b"}], "slots": [], "animations": []})"},
  };
  const OtherAssets assets;
  for (const auto& [file, use, nearlyRight] : cases) {
    const std::string sound = readFile(builtAssets() + '/' + file);
    // Four states of the file: missing, empty, its first 40 bytes, and content that starts well
    // but is wrong further in, such as a bone whose parent does not exist.
    for (const auto& content : {std::optional<std::string>(), {""}, {sound.substr(0, 40)}, {nearlyRight}}) {
      SCOPED_TRACE(file + (": " + content.value_or("missing")));
      content ? assets.replace(file, *content) : assets.remove(file);
      Stage stage({.assetFolder = assets.path()});
      use(*Engine::get().scene());
      use(*Engine::get().scene());
      stage.wait(0.1);
      stage.draw();
      // The asset was used twice above, yet exactly one error may appear.
      EXPECT_THAT(stage.texts(Event::error), ElementsAre(HasSubstr(file)));
    }
    // Later cases may need this file whole: the skeleton reads both an atlas and a JSON file, and
    // a damaged leftover would add a second error.
    assets.replace(file, sound);
  }
}

}  // namespace
}  // namespace stage
