#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

struct SDL_Surface;

namespace engine {

// Pixels in memory: red, green, blue and alpha bytes, premultiplied, the bottom row first.
struct Bitmap {
  struct Pixel {
    bool operator==(const Pixel&) const = default;
    std::uint8_t red, green, blue, alpha;
  };

  Pixel at(int x, int y) const { return pixels[y * size.x + x]; }
  bool savePng(const std::string& path) const;

  Pixels size{};
  std::vector<Pixel> pixels;
};

// A texture, shared by everything that shows it. OpenGL hears of it when it is first drawn, or drawn into.
class Picture {
 public:
  // Null if the bytes are no PNG. Only its size is known at once: a large picture is decoded on another thread, so
  // that a screen's pictures load side by side while it is set up.
  static std::shared_ptr<Picture> fromPng(const std::string& file, std::string bytes);
  // Keeps the pixels of each picture decoded from now on in a folder, and takes them from there the next time the
  // same bytes are loaded, by this process or another. Most of the cost of opening a screen is decoding its pictures.
  // Where few of the pictures loaded are drawn, the kept pixels can be read only as each is first drawn; where all
  // are, they are best read as they load, on the loading threads, as a decoding is.
  enum class ReadKept { asTheyLoad, whenDrawn };
  static void keepDecodedIn(const std::string& folder, ReadKept when = ReadKept::asTheyLoad);
  explicit Picture(SDL_Surface& surface);
  // A clear picture to draw into.
  explicit Picture(Pixels size) : bitmap_{size, {}} {}
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture();

  Vec2 size() const { return bitmap_.size; }
  // Waits for the decoding. A picture that turns out to be damaged is reported, and stays clear.
  void finishDecoding();
  // The same, and has its pixels ready to draw: kept pixels are read only once they are wanted.
  void finishLoading();

 private:
  friend class Renderer;

  std::string decode(const std::string& bytes);
  std::string decodeNow(const std::string& bytes, const std::string& kept);
  bool readDecoded(const std::string& path);
  void keepDecoded(const std::string& path) const;
  void copyFrom(SDL_Surface& surface);
  void findPatches();
  unsigned texture();
  unsigned framebuffer();

  Bitmap bitmap_;  // its pixels go once they are uploaded
  // Boxes that cover all that is not clear. Fill is the cost that matters, so only these are drawn.
  std::vector<Rect> patches_;
  bool opaque_ = false;
  unsigned texture_ = 0, framebuffer_ = 0, stencilBuffer_ = 0;
  std::string file_;
  // Where its kept pixels are, and its bytes, until they are read.
  std::string kept_, keptBytes_;
  std::future<std::string> loading_;  // gives what went wrong. Last, so that it ends before the rest goes
};

// A part of a picture, in its pixels from the lower-left corner. What reaches beyond the picture is not drawn.
struct Frame {
  static Frame whole(std::shared_ptr<Picture> picture) { return {picture, {{}, picture->size()}}; }
  // The same, for an area measured from the picture's top-left corner, as picture files are.
  static Frame cut(std::shared_ptr<Picture> picture, Vec2 topLeft, Vec2 size) {
    return {picture, Rect::at({topLeft.x, picture->size().y - topLeft.y - size.y}, size)};
  }

  std::shared_ptr<Picture> picture;  // null if its file is missing or damaged
  Rect area;
};

}  // namespace engine
