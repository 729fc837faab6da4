// Plays each screen's storyboard, and each random draw over its seeds; the tables are in storyboards/.
#include "stage/storyboard.h"

namespace stage {
namespace {

// One game runs through all the moments in order, so each reach starts from the state the moment
// before left behind. Reordering or removing a moment changes what the later ones begin with. The
// checks are expectations, not assertions, so a failed moment does not stop the ones after it.
TEST_P(Storyboards, ShowWhatTheChildSeesAtEachMoment) {
  const Storyboard& board = GetParam();
  Game game(board.options);
  for (const Moment& moment : board.moments) {
    game.beginMoment();
    moment.reach(game);
    for (const See& see : moment.sees) {
      EXPECT_TRUE(see.holds(game)) << "at " << moment.name << " (" << game.time() << " s): " << see.words;
    }
    for (const Place& row : moment.places) {
      EXPECT_EQ(story::misplaced(game, row), "") << "at " << moment.name << " (" << game.time() << " s)";
    }
  }
}

// Each seed from 1 to draw.seeds gets its own game, and the values read from it are pooled. What
// can only be judged over many games, that every value turns up and how often, is checked after
// the loop.
TEST_P(Draws, EachValueComesUpAndShowsAsDrawn) {
  const Draw& draw = GetParam();
  std::set<std::string> seen;
  std::map<std::string, int> counts;
  int items = 0;
  for (int seed = 1; seed <= draw.seeds; ++seed) {
    Options options = draw.options;
    options.seed = seed;
    Game game(options);
    draw.reach(game);
    const std::vector<std::string> drawn = draw.drawn(game);
    EXPECT_FALSE(drawn.empty()) << "seed " << seed << ": nothing drawn could be seen";
    for (const std::string& value : drawn) {
      EXPECT_TRUE(draw.values.contains(value)) << "seed " << seed << ": " << value << " cannot be drawn";
      seen.insert(value);
      ++counts[value];
      ++items;
    }
    // This is judged within a single seed, so a table may set eachItem only if none of its seeds
    // gives all items the same value. One item alone has nothing to differ from and is passed
    // over.
    if (draw.eachItem && drawn.size() > 1) {
      EXPECT_GT(std::set(drawn.begin(), drawn.end()).size(), 1u) << "seed " << seed << ": every item drew the same";
    }
    if (draw.mismatch) {
      EXPECT_EQ(draw.mismatch(game, drawn), "") << "seed " << seed;
    }
  }
  // Equality works both ways: a value that never came up fails here, and so does one the table
  // doesn't list.
  EXPECT_EQ(seen, draw.values) << "the values that came up over " << draw.seeds << " seeds";
  for (const auto& [value, share] : draw.shares) {
    // The share is taken over items, not seeds: 40 seeds drawing 3 items each divide by 120. The
    // max keeps the division defined when nothing was drawn, and a value that never came up counts
    // as 0.
    const double taken = double(counts[value]) / std::max(items, 1);
    EXPECT_NEAR(taken, share, draw.shareWithin) << value << " came up " << counts[value] << " times in " << items;
  }
}

TEST_P(TouchBoxes, CountJustInsideEachEdgeAndNotJustOutside) {
  const TouchBox& box = GetParam();
  static const char* const kEdges[] = {"left", "right", "bottom", "top"};
  const Vec2 size = box.box.size();
  for (int edge = 0; edge < 4; ++edge) {
    if (!box.edges[edge]) continue;
    // Edges 0 and 1 lie on x, 2 and 3 on y, and the odd one of each pair is the max side. Edge 3,
    // the top, gives axis 1, box.max[1] and inwards -1. The order of kEdges and of box.edges must
    // keep to this.
    const int axis = edge / 2;
    const float side = edge % 2 ? box.box.max[axis] : box.box.min[axis];
    const float inwards = edge % 2 ? -1.f : 1.f;
    for (const bool inside : {true, false}) {
      // The point starts at the fraction along of the box, then the tested axis is overwritten.
      // With a right edge at 100 and a margin of 2, the touches land at x 98 and 102, while y
      // stays where along put it.
      Vec2 point = box.box.min + size * box.along;
      point[axis] = side + inwards * (inside ? box.margin : -box.margin);
      // A new game for each touch keeps the effect of one from being counted for the next.
      Game game(box.options);
      box.reach(game);
      box.touch(game, point);
      EXPECT_EQ(box.counts(game), inside) << "a touch just " << (inside ? "inside" : "outside") << " the "
                                          << kEdges[edge] << " edge, at (" << point.x << ", " << point.y << ")";
    }
  }
}

}  // namespace

namespace story {

namespace {

std::string described(const Seen& thing) {
  return fmt::format(
      "{} at ({:.2f}, {:.2f}) in its parent, ({:.2f}, {:.2f}) on screen, scale ({:.3f}, {:.3f}), "
      "turned {:.1f}, anchor ({:.2f}, {:.2f}), z {}, opacity {}{}{}{}",
      thing.file, thing.position.x, thing.position.y, thing.place.x, thing.place.y, thing.scale.x, thing.scale.y,
      thing.rotation, thing.anchor.x, thing.anchor.y, thing.z, thing.opacity, thing.flipX ? ", flipped across" : "",
      thing.flipY ? ", flipped upside down" : "", thing.visible ? "" : ", hidden");
}

// File, visibility and position are always compared; an optional field the row leaves unset
// accepts anything. Opacity may be off by 3, so a row of 255 takes 252. Rotation is compared as a
// plain number, so 350 does not match -10.
bool fitsRow(const Seen& thing, const Place& row) {
  const auto near = [](float a, float b, float within) { return std::abs(a - b) <= within; };
  const Vec2 at = row.onScreen ? thing.place : thing.position;
  return fits(row.file, thing.file) && thing.visible == row.visible && glm::distance(at, row.at) <= row.within &&
         (!row.scale ||
          (near(thing.scale.x, row.scale->x, row.scaleWithin) && near(thing.scale.y, row.scale->y, row.scaleWithin))) &&
         (!row.rotation || near(thing.rotation, *row.rotation, row.turnWithin)) &&
         (!row.anchor || glm::distance(thing.anchor, *row.anchor) <= 0.01f) && (!row.z || thing.z == *row.z) &&
         (!row.opacity || near(float(thing.opacity), float(*row.opacity), 3)) &&
         (!row.flipX || thing.flipX == *row.flipX) && (!row.flipY || thing.flipY == *row.flipY);
}

}  // namespace

// Returns an empty string as soon as one thing fits the row, wherever others of the same file
// stand. Otherwise the text gives what the row asked for and each thing of that file as it was
// found.
std::string misplaced(Game& game, const Place& row) {
  std::string words = fmt::format("{} should stand at ({}, {})", row.file, row.at.x, row.at.y);
  if (row.scale) words += fmt::format(", scale ({}, {})", row.scale->x, row.scale->y);
  if (row.rotation) words += fmt::format(", turned {}", *row.rotation);
  if (row.anchor) words += fmt::format(", anchor ({}, {})", row.anchor->x, row.anchor->y);
  if (row.z) words += fmt::format(", z {}", *row.z);
  if (row.opacity) words += fmt::format(", opacity {}", *row.opacity);
  if (row.flipX) words += *row.flipX ? ", flipped across" : ", not flipped across";
  if (row.flipY) words += *row.flipY ? ", upside down" : ", not upside down";
  if (!row.visible) words += ", hidden";
  const Sight sight = game.look();
  // Skeletons and emitters are rows too, by their files, though nothing of them is looked for in the picture.
  std::vector<Seen> things = sight.everything();
  // The box is left out on purpose: the judged test below needs an overlap with the window before
  // it looks in the picture, so these are accepted on their row alone.
  const auto also = [&](const auto& whole, int opacity) {
    things.push_back({.file = whole.file,
                      .place = whole.place,
                      .visible = whole.visible,
                      .opacity = opacity,
                      .rotation = whole.rotation,
                      .node = whole.node,
                      .position = whole.position,
                      .scale = whole.scale,
                      .anchor = {0.5f, 0.5f},
                      .z = whole.z});
  };
  for (const Animated& skeleton : sight.skeletons()) also(skeleton, skeleton.opacity);
  for (const Emitter& emitter : sight.emitters()) also(emitter, 255);
  std::string there;
  for (const Seen& thing : things) {
    if (!fits(row.file, thing.file)) continue;
    if (fitsRow(thing, row)) {
      // Something hidden, fully transparent or outside the window cannot show in the picture, so a
      // fit with the row is enough for it.
      const bool judged =
          row.visible && !row.mayBeCovered && thing.opacity > 0 && !thing.box.overlap(game.window()).empty();
      if (!judged || game.showsInPicture(thing.node)) return "";
      // A covered thing doesn't end the search, since another of the same file may fit the row and
      // be in view.
      there += "\n  " + described(thing) + ", but wholly covered";
      continue;
    }
    there += "\n  " + described(thing);
  }
  return words + (there.empty() ? ", and there is none" : ", and there are:" + there);
}

// The check runs after this function has returned, so it captures row by value. A row of 0 asks
// for no ticks, and row must not exceed the ailment's number of rows, because tickOn uses it to
// index heights.
See checklist(int row) {
  return {
      fmt::format("the checklist shows the patient, tilted, and the ailment with its rows from the top, and the rows "
                  "up to {} ticked",
                  row),
      [=](const Game& game) {
        const std::map<std::string, int> now = globals();
        const int ailment = now.at("SurgeryNo"), rows = ailment == 3 ? 3 : 4;
        const Sight sight = game.look();
        const auto ticked = sight.all("ChkRightIcon.png");
        const auto patient = sight.find(fmt::format("CmnCharacter{}.png", now.at("WhichCharacter")));
        // Each row's icon stands below the one before, and a row's tick a little lower than its icon, on the right.
        std::vector<float> heights;
        for (int number = 1; number <= rows; ++number) {
          const auto icon = sight.find(fmt::format("Chk{}Icon{}.png", ailment, number));
          if (!icon || (!heights.empty() && icon->place.y >= heights.back())) return false;
          heights.push_back(icon->place.y);
        }
        const auto tickOn = [&](int number) {
          return std::ranges::any_of(ticked, [&](const Seen& tick) {
            // Larger y is higher up, so an icon at y 600 takes a tick strictly between 555 and
            // 585.
            const float below = heights[number - 1] - tick.place.y;
            return below > 15 && below < 45 && tick.place.x > 500;
          });
        };
        for (int number = 1; number <= row; ++number) {
          if (!tickOn(number)) return false;
        }
        // The totals rule out extras. The wide pattern also matches the ticks: four rows with two
        // ticked must give 6, and an icon left from another ailment would make it 7.
        return sight.find("Common_checkList.png") && patient && std::abs(patient->rotation - 9) < 0.5f &&
               sight.all("CmnCharacter*.png").size() == 1 &&
               sight.find(fmt::format("cmn_SuregeryIcon{}.png", ailment)) &&
               sight.all("cmn_SuregeryIcon*.png").size() == 1 &&
               sight.all(fmt::format("Chk{}Icon[0-9].png", ailment)).size() == std::size_t(rows) &&
               sight.all("Chk*Icon*.png").size() == std::size_t(rows) + ticked.size() &&
               ticked.size() == std::size_t(row);
      }};
}

}  // namespace story
}  // namespace stage
