/*
 * Draws text runs from cached textures, making those textures when a run is first seen. Draw asks
 * Lookup for the run laid out at a pixel size and steps to smaller sizes while it overflows its
 * box; on a miss Lookup has the text broken into lines and each visible line rendered to a white
 * texture. Draw tints these at copy time, so colour and position are no part of the cache key.
 * EndFrame advances the frame count by which unused entries are dropped.
 */
#include "platform/sdl/sdl_text.h"

#include <algorithm>
#include <cmath>

#include "platform/i18n/localization.h"
#include "platform/log.h"
#include "platform/sdl/line_breaks.h"
#include "platform/ui/input_field.h"

namespace rift {
namespace {
// Runs unused this many frames give their textures back.
constexpr std::uint64_t kKeepFrames = 300;
// Text shrinks to fit down to this share of its own size, no further.
constexpr float kSmallestShare = 0.6f;

// FNV-1a over the bytes, with size and wrap width folded in the same way. Clashes are allowed for:
// Lookup compares the full fields.
std::uint64_t Hash(const std::string& text, int px, int wrap) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  h = (h ^ static_cast<std::uint64_t>(px)) * 1099511628211ull;
  h = (h ^ static_cast<std::uint64_t>(wrap)) * 1099511628211ull;
  return h;
}

}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, std::string fontPath) : renderer_(renderer), fontPath_(std::move(fontPath)) {}

SdlText::~SdlText() {
  // Textures belong to the renderer and fonts to SDL_ttf, so both must still be alive when this
  // runs.
  for (auto& [h, e] : cache_) Release(e);
  for (auto& [px, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

bool SdlText::Check(std::string& error) {
  if (FontFor(24)) return true;
  error = "the font " + fontPath_ + " cannot be opened: " + TTF_GetError();
  return false;
}

TTF_Font* SdlText::FontFor(int px) {
  if (auto it = fonts_.find(px); it != fonts_.end()) return it->second;
  TTF_Font* f = fontPath_.empty() ? nullptr : TTF_OpenFontIndex(fontPath_.c_str(), px, 0);
  if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  // A failed open is stored as null too, so a size that cannot be opened is not tried again on
  // every draw.
  fonts_[px] = f;
  return f;
}

void SdlText::Release(Entry& e) {
  for (Line& l : e.lines)
    if (l.texture) SDL_DestroyTexture(l.texture);
  e.lines.clear();
}

int SdlText::Width(TTF_Font* font, std::string_view text) {
  // SDL_ttf wants a terminated string and a view does not promise one, hence the copy into
  // scratch_, whose storage is reused between calls.
  scratch_.assign(text);
  int w = 0, h = 0;
  if (scratch_.empty() || TTF_SizeUTF8(font, scratch_.c_str(), &w, &h) != 0) return 0;
  return w;
}

void SdlText::Build(Entry& e, TTF_Font* font) {
  Release(e);
  e.lineHeight = TTF_FontLineSkip(font);
  const auto measure = [this, font](std::string_view piece) { return Width(font, piece); };
  // Measuring goes through scratch_, so layout has to finish before the loop below fills the same
  // buffer for rendering.
  for (const LaidOutLine& l : LayOutLines(e.text, e.wrapWidth, e.language, measure))
    e.lines.push_back({l.start, l.length, l.width, l.forced});
  const SDL_Color white{255, 255, 255, 255};
  for (Line& l : e.lines) {
    if (l.length == 0) continue;
    scratch_ = VisibleText(std::string_view(e.text).substr(l.start, l.length));
    if (scratch_.empty()) continue;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, scratch_.c_str(), white);
    // The line keeps its measured width without a texture, so Draw can still place the caret and
    // the following lines.
    if (!surface) continue;
    l.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    l.texW = surface->w;
    l.texH = surface->h;
    SDL_FreeSurface(surface);
    if (l.texture) SDL_SetTextureBlendMode(l.texture, SDL_BLENDMODE_BLEND);
  }
}

SdlText::Entry& SdlText::Lookup(const TextRun& run, int px, int wrapWidth) {
  // Lines break by the rules of the language the game speaks.
  const std::string& language = Localization::Instance().CurrentLanguage();
  std::uint64_t key = Hash(run.text, px, wrapWidth) ^ std::hash<std::string>{}(language);
  auto it = cache_.find(key);
  if (it != cache_.end() && it->second.px == px && it->second.wrapWidth == wrapWidth && it->second.text == run.text &&
      it->second.language == language)
    return it->second;
  Entry& e = cache_[key];  // new, or a hash clash that the new run replaces
  e.text = run.text;
  e.language = language;
  e.px = px;
  e.wrapWidth = wrapWidth;
  if (TTF_Font* font = FontFor(px)) Build(e, font);
  else Release(e);
  return e;
}

void SdlText::Draw(const TextRun& run) {
  int px = std::clamp(static_cast<int>(std::lround(run.size)), 4, 400);
  int wrap = run.wrap ? std::max(1, static_cast<int>(run.w)) : 0;
  if (run.text.empty() && !run.caret) return;
  Entry* fitted = &Lookup(run, px, wrap);
  // Text that would overflow its box, or break inside a word, steps down
  // until it fits: larger text back to its own size first, then any text to
  // a share of its own size, so a one-line label shrinks rather than spill.
  const float own = run.fitSize > 0.f ? std::min(run.fitSize, run.size) : run.size;
  // With size 40 and fitSize 30, own is 30 and the floor 18; with fitSize 0 the floor is 24.
  const int floorPx = std::clamp(static_cast<int>(std::lround(own * kSmallestShare)), 4, px);
  while (px > floorPx && Overflows(*fitted, run)) {
    // Each step is a twelfth of the size, at least one pixel: 40 goes to 37, then 34, then 32, and
    // from 23 down it drops one at a time.
    px = std::max(floorPx, px - std::max(1, px / 12));
    fitted = &Lookup(run, px, wrap);
  }
  Entry& e = *fitted;
  e.lastUsed = frame_;
  auto toByte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  const Uint8 r = toByte(run.color.r), g = toByte(run.color.g), b = toByte(run.color.b), a = toByte(run.color.a);

  // An empty run with a caret still counts as one line, so the caret is aligned vertically as text
  // would be.
  std::size_t lineCount = std::max<std::size_t>(e.lines.size(), 1);
  float total = static_cast<float>(lineCount) * static_cast<float>(e.lineHeight);
  float y = run.y;
  if (run.valign == TextVAlign::Middle) y += (run.h - total) * 0.5f;
  else if (run.valign == TextVAlign::Bottom) y += run.h - total;
  float caretX = run.x, caretY = y;
  for (const Line& l : e.lines) {
    float x = run.x;
    if (run.align == TextAlign::Center) x += (run.w - static_cast<float>(l.width)) * 0.5f;
    else if (run.align == TextAlign::Right) x += run.w - static_cast<float>(l.width);
    if (l.texture) {
      SDL_SetTextureColorMod(l.texture, r, g, b);
      SDL_SetTextureAlphaMod(l.texture, a);
      SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(l.texW), static_cast<float>(l.texH)};
      SDL_RenderCopyF(renderer_, l.texture, nullptr, &dst);
    }
    caretX = x + static_cast<float>(l.width);
    caretY = y;
    y += static_cast<float>(e.lineHeight);
  }
  if (run.caret) {
    if (e.lines.empty()) {
      caretX = run.align == TextAlign::Center ? run.x + run.w * 0.5f : run.align == TextAlign::Right ? run.x + run.w : run.x;
    }
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    float w = std::max(2.f, static_cast<float>(px) / 14.f);
    SDL_FRect bar{std::round(caretX + 2.f), caretY + e.lineHeight * 0.1f, w, e.lineHeight * 0.8f};
    SDL_RenderFillRectF(renderer_, &bar);
  }
}

bool SdlText::Overflows(const Entry& e, const TextRun& run) {
  const float height = static_cast<float>(std::max<std::size_t>(e.lines.size(), 1)) * static_cast<float>(e.lineHeight);
  // One pixel of slack absorbs rounding, so text that just fits is not shrunk.
  if (height > run.h + 1.f) return true;
  for (const Line& l : e.lines)
    if (static_cast<float>(l.width) > run.w + 1.f || l.forced) return true;
  return false;
}

void SdlText::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = cache_.begin(); it != cache_.end();) {
    // Checked every 60 frames: a run last drawn in frame 10 survives the sweep at 300 (age 290)
    // and goes at 360 (age 350).
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      Release(it->second);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace rift
