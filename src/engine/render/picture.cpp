/*
 * Turns PNG bytes into pixels, bottom row first and with colours multiplied by alpha, and then
 * into an OpenGL texture. fromPng() starts the decoding, finishDecoding() waits for it, and
 * finishLoading() also fetches pixels that decode() left on disk for later, so it must run before
 * the pixels are needed. Decoded pixels can be kept in raw files, which are tried before the PNG
 * is decoded again. Texture and framebuffer are made when first asked for.
 */
#include "engine/render/picture.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>

#include "engine/handle.h"
#include "engine/log.h"

namespace engine {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

// The side of the square cells that findPatches() tests, in pixels.
constexpr int kCell = 32;
// A smaller picture is worth neither a thread nor more than one patch.
constexpr int kLargeArea = 200 * 200;
// At most 8192 * 8192 = 67,108,864 pixels, so the products of sides below fit an int.
constexpr Uint32 kLongestSide = 8192;
constexpr std::size_t kPngWidthAt = 16, kPngHeightAt = 20, kPngHeaderBytes = 24;

// SDL sets these up on first use, without a lock. Threads that race to it can leave SDL believing that the processor
// has no SSE2, and then no sound effect can be converted.
void prepareForThreads() {
  SDL_SIMDGetAlignment();
  SDL_ClearError();
  [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG);
}

std::string& decodedFolder() {
  static std::string folder;
  return folder;
}
Picture::ReadKept& whenKeptIsRead() {
  static Picture::ReadKept when = Picture::ReadKept::asTheyLoad;
  return when;
}

// Where the pixels of these bytes are kept once decoded: by their hash and length, so that a changed file is decoded
// afresh. Empty if nothing is kept.
std::string decodedPath(const std::string& bytes) {
  if (decodedFolder().empty()) return "";
  return fmt::format("{}/{:016x}-{}", decodedFolder(), std::hash<std::string>{}(bytes), bytes.size());
}

}  // namespace

// Decoding threads read both settings without a lock, so set them before the first picture loads.
// If the folder cannot be made, nothing is kept.
void Picture::keepDecodedIn(const std::string& folder, ReadKept when) {
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  decodedFolder() = failed ? "" : folder;
  whenKeptIsRead() = when;
}

bool Bitmap::savePng(const std::string& path) const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return false;
  for (int y = 0; y < size.y; ++y) {
    // The bitmap starts at the bottom and the surface at the top: of 10 rows, surface row 0 is
    // bitmap row 9.
    std::copy_n(&pixels[(size.y - 1 - y) * size.x], size.x, static_cast<Pixel*>(surface->pixels) + y * size.x);
  }
  return IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

std::shared_ptr<Picture> Picture::fromPng(const std::string& file, std::string bytes) {
  const auto number = [&bytes](int offset) {
    Uint32 bigEndian;
    std::memcpy(&bigEndian, &bytes[offset], sizeof bigEndian);
    return SDL_SwapBE32(bigEndian);
  };
  // The length is tested before number() reads the sides, and the sides before any memory is taken
  // for pixels.
  if (!bytes.starts_with("\x89PNG") || bytes.size() < kPngHeaderBytes ||
      std::max(number(kPngWidthAt), number(kPngHeightAt)) > kLongestSide) {
    reportBadFile(file, "it is not a PNG picture");
    return nullptr;
  }
  prepareForThreads();
  auto picture = std::make_shared<Picture>(Pixels{number(kPngWidthAt), number(kPngHeightAt)});
  const bool large = picture->size().x * picture->size().y >= kLargeArea;
  picture->file_ = file;
  // A small picture is decoded by whoever first waits for it. The thread of a large one holds a
  // plain pointer to the picture, so loading_, whose destructor waits for that thread, has to go
  // before the members that decode() writes.
  picture->loading_ =
      std::async(large ? std::launch::async : std::launch::deferred, &Picture::decode, picture.get(), std::move(bytes));
  return picture;
}

// Returns what went wrong, or empty text if nothing did. finishDecoding() reports it.
std::string Picture::decode(const std::string& bytes) {
  const std::string kept = decodedPath(bytes);
  std::error_code failed;
  const std::uintmax_t length = std::size_t(bitmap_.size.x) * bitmap_.size.y * sizeof(Bitmap::Pixel);
  // These bytes have been decoded before, and were sound.
  if (!kept.empty() && std::filesystem::file_size(kept, failed) == length && !failed) {
    // If the kept file cannot be read after all, control falls through to decoding.
    if (whenKeptIsRead() == ReadKept::asTheyLoad && readDecoded(kept)) return "";
    if (whenKeptIsRead() == ReadKept::whenDrawn) {
      kept_ = kept;
      // The PNG bytes stay too, in case the kept file is gone or damaged when finishLoading()
      // wants it.
      keptBytes_ = bytes;
      return "";
    }
  }
  return decodeNow(bytes, kept);
}

std::string Picture::decodeNow(const std::string& bytes, const std::string& kept) {
  const Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), true));
  // SDL keeps its last error for each thread, so the text must be fetched on the thread that
  // failed.
  if (!surface) return IMG_GetError();
  copyFrom(*surface);
  if (!kept.empty()) keepDecoded(kept);
  return "";
}

bool Picture::readDecoded(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // Read aside, so that a failed read leaves the bitmap as it was. The peek below turns down a
  // file that is too long.
  std::vector<Bitmap::Pixel> pixels(std::size_t(bitmap_.size.x) * bitmap_.size.y);
  const std::streamsize length = pixels.size() * sizeof(Bitmap::Pixel);
  if (!file.read(reinterpret_cast<char*>(pixels.data()), length) || file.peek() != std::ifstream::traits_type::eof())
    return false;
  bitmap_.pixels = std::move(pixels);
  // The file holds pixels alone, already multiplied by alpha, so opacity and patches are worked
  // out anew.
  opaque_ = std::ranges::all_of(bitmap_.pixels, [](Bitmap::Pixel pixel) { return pixel.alpha == 255; });
  findPatches();
  return true;
}

void Picture::keepDecoded(const std::string& path) const {
  // copyFrom() leaves the pixels empty if the surface cannot be converted or its size is not the
  // one in the PNG's header.
  if (bitmap_.pixels.size() != std::size_t(bitmap_.size.x) * bitmap_.size.y) return;
  // Written aside and then renamed, so that no one reads half of it. Threads of one process may write the same.
  const std::string part =
      fmt::format("{}.{}.{}", path, getpid(), std::hash<std::thread::id>{}(std::this_thread::get_id()));
  // The temporary stream closes at the end of this statement, before the rename. If the write
  // falls short, the length checks turn the file down later.
  std::ofstream(part, std::ios::binary)
      .write(reinterpret_cast<const char*>(bitmap_.pixels.data()), bitmap_.pixels.size() * sizeof(Bitmap::Pixel));
  std::error_code failed;
  std::filesystem::rename(part, path, failed);
  if (failed) std::filesystem::remove(part, failed);
}

void Picture::finishDecoding() {
  // A future gives its result once, so a second call finds it invalid and reports nothing.
  const std::string fault = loading_.valid() ? loading_.get() : "";
  if (!fault.empty()) reportBadFile(file_, fault);
}

void Picture::finishLoading() {
  finishDecoding();
  if (kept_.empty()) return;
  // Emptying both makes a second call do nothing, and lets go of the PNG bytes.
  const std::string kept = std::exchange(kept_, ""), bytes = std::exchange(keptBytes_, "");
  if (readDecoded(kept)) return;
  // The kept file failed, so the picture is decoded again and a new file takes its place.
  const std::string fault = decodeNow(bytes, kept);
  if (!fault.empty()) reportBadFile(file_, fault);
}

Picture::Picture(SDL_Surface& surface) : Picture(Pixels{surface.w, surface.h}) { copyFrom(surface); }

void Picture::copyFrom(SDL_Surface& surface) {
  const bool ready = surface.format->format == SDL_PIXELFORMAT_RGBA32;
  const Surface converted(ready ? nullptr : SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
  const SDL_Surface* source = ready ? &surface : converted.get();
  if (!source || Pixels{source->w, source->h} != bitmap_.size) return;
  const int width = source->w, height = source->h;
  bitmap_.pixels.resize(width * height);
  opaque_ = true;
  for (int y = 0; y < height; ++y) {
    Bitmap::Pixel* row = &bitmap_.pixels[y * width];
    // A source row may be padded, so its own pitch finds it, while the bitmap's rows lie close
    // together.
    SDL_memcpy(row, static_cast<const char*>(source->pixels) + (height - 1 - y) * source->pitch, width * sizeof *row);
    for (Bitmap::Pixel* pixel = row; pixel != row + width; ++pixel) {
      if (pixel->alpha == 255) continue;
      opaque_ = false;
      // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
      // division would give 100.
      const auto times = [alpha = pixel->alpha](int channel) -> std::uint8_t { return (channel * alpha + 127) / 255; };
      *pixel = {times(pixel->red), times(pixel->green), times(pixel->blue), pixel->alpha};
    }
  }
  findPatches();
}

// Covers what is not clear with rectangles, measured from the bottom left. Neighbouring cells of a
// row join into a run, and a run joins the patch right below it if both have the same left and
// right edges.
void Picture::findPatches() {
  const Pixels size = bitmap_.size;
  // Filtering reaches one pixel further, so a cell counts its neighbours' edges too.
  const auto isClear = [&](int left, int bottom) {
    // The cell at 32 looks at columns 31 to 64, as far as the picture has them.
    const int from = std::max(left - 1, 0), to = std::min(left + kCell + 1, size.x);
    for (int y = std::max(bottom - 1, 0); y < std::min(bottom + kCell + 1, size.y); ++y) {
      const Bitmap::Pixel* row = &bitmap_.pixels[y * size.x];
      if (std::any_of(row + from, row + to, [](Bitmap::Pixel pixel) { return pixel.alpha != 0; })) return false;
    }
    return true;
  };
  const auto addRun = [this](const Rect& run) {
    const auto below = std::ranges::find_if(patches_, [&run](const Rect& patch) {
      return patch.max.y == run.min.y && patch.min.x == run.min.x && patch.max.x == run.max.x;
    });
    if (below == patches_.end()) return patches_.push_back(run);
    below->max.y = run.max.y;
  };

  Rect all;
  for (int bottom = 0; bottom < size.y; bottom += kCell) {
    for (int left = 0; left < size.x; left += kCell) {
      const int start = left;
      while (left < size.x && !isClear(left, bottom)) left += kCell;
      // The loop above stopped at a clear cell or the edge, so the outer step may skip that cell.
      if (left == start) continue;
      // Cells can stick out of the picture: in one 100 wide, a run that ends at 128 is cut to 100.
      const Rect run{{start, bottom}, glm::min(Pixels{left, bottom + kCell}, size)};
      addRun(run);
      all = all.joined(run);
    }
  }
  if (size.x * size.y < kLargeArea) patches_ = {all};
}

// These calls need the OpenGL context, so a picture that has been drawn must go while it is
// current.
Picture::~Picture() {
  if (texture_) glDeleteTextures(1, &texture_);
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (stencilBuffer_) glDeleteRenderbuffers(1, &stencilBuffer_);
}

unsigned Picture::texture() {
  if (texture_) return texture_;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  // A picture without pixels, such as one to be drawn into, gets blank ones here. Decoded pixels
  // stay as they are.
  bitmap_.pixels.resize(bitmap_.size.x * bitmap_.size.y);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap_.size.x, bitmap_.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap_.pixels.data());
  // Assigning a new vector gives the memory back, which clear() would not. From here on the pixels
  // are in the texture.
  bitmap_.pixels = std::vector<Bitmap::Pixel>();
  return texture_;
}

unsigned Picture::framebuffer() {
  if (framebuffer_) return framebuffer_;
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // The first call leaves the framebuffer bound, and the texture too if it is made here. Later
  // calls bind nothing.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture(), 0);
  return framebuffer_;
}

}  // namespace engine
