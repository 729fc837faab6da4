/*
 * Renders a line of text to a picture with SDL_ttf and shows it as the sprite's frame, afresh each
 * time the text is set. Without kerning the font lays out the line; otherwise letters are placed
 * one by one in equal cells.
 */
#include "engine/scene/label.h"

#include <SDL_ttf.h>

#include "engine/handle.h"
#include "engine/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

Surface render(TTF_Font* font, const std::string& text) {
  return Surface(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
}

// Letters that are set apart each get a cell as wide as a nought, so that a counter's digits stay in their windows.
Surface renderApart(TTF_Font* font, const std::string& text, int kerning) {
  int cell = 0;
  TTF_SizeUTF8(font, "0", &cell, nullptr);
  // The last cell has no gap after it: three letters in cells of 10 with kerning 2 take 3 * 12 - 2
  // = 34.
  const int count = text.size(), width = count * (cell + kerning) - kerning;
  Surface line(SDL_CreateRGBSurfaceWithFormat(0, width, TTF_FontHeight(font), 32, SDL_PIXELFORMAT_RGBA32));
  for (int index = 0; line && index < count; ++index) {
    const Surface letter = render(font, text.substr(index, 1));
    if (!letter) continue;
    SDL_Rect place{index * (cell + kerning) + (cell - letter->w) / 2, 0, 0, 0};
    // Copies the letter's alpha as it is, instead of blending it into the clear line.
    SDL_SetSurfaceBlendMode(letter.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(letter.get(), nullptr, line.get(), &place);
  }
  return line;
}

}  // namespace

Label::Label(std::string text, std::string fontFile, int points, int kerning)
    : fontFile_(std::move(fontFile)), points_(points), kerning_(kerning) {
  setText(std::move(text));
}

void Label::setText(std::string text) {
  text_ = std::move(text);
  // Comes first so that empty text or a failed font leaves no old text showing.
  setFrame({});
  const auto bytes = readAsset(fontFile_);
  if (!bytes || text_.empty()) return;

  if (!TTF_WasInit()) TTF_Init();
  // The font reads from bytes while it is open, so it is declared after them and closes before
  // they go.
  const Handle<TTF_Font, TTF_CloseFont> font(
      TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), bytes->size()), true, points_));
  if (!font) return reportBadFile(fontFile_, TTF_GetError());
  if (const Surface line = kerning_ == 0 ? render(font.get(), text_) : renderApart(font.get(), text_, kerning_)) {
    setFrame(Frame::whole(std::make_shared<Picture>(*line)));
  }
}

}  // namespace engine
