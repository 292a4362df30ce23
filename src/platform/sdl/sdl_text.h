#pragma once
// Text for the SDL back-end: lays out a draw list's text runs with SDL2_ttf
// and keeps every laid-out run as textures, one per line, so a label that
// stays the same costs one texture copy per line per frame and no work.
// Runs not drawn for a few seconds are dropped.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/draw_list.h"

namespace rift {

class SdlText {
 public:
  SdlText(SDL_Renderer* renderer, std::string fontPath);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // Opens the font once to check it; false (with `error`) when it cannot be used.
  bool Check(std::string& error);
  void Draw(const TextRun& run);
  // Once per presented frame: ages the cache.
  void EndFrame();
  std::size_t cachedRuns() const { return cache_.size(); }

 private:
  struct Line {
    std::size_t start = 0, length = 0;  // bytes of the run's text
    int width = 0;
    bool forced = false;  // ended where the script's rules allow no break
    SDL_Texture* texture = nullptr;
    int texW = 0, texH = 0;
  };
  struct Entry {
    std::string text;
    std::string language;  // the script rules it was broken by
    int px = 0, wrapWidth = 0;
    std::vector<Line> lines;
    int lineHeight = 0;
    std::uint64_t lastUsed = 0;
  };

  TTF_Font* FontFor(int px);
  Entry& Lookup(const TextRun& run, int px, int wrapWidth);
  static bool Overflows(const Entry& e, const TextRun& run);
  void Build(Entry& e, TTF_Font* font);
  int Width(TTF_Font* font, std::string_view text);
  static void Release(Entry& e);

  SDL_Renderer* renderer_;
  std::string fontPath_;
  std::map<int, TTF_Font*> fonts_;
  std::unordered_map<std::uint64_t, Entry> cache_;
  std::uint64_t frame_ = 0;
  std::string scratch_;
};

}  // namespace rift
