#pragma once
// What a frame draws, handed to the back-end in one piece: coloured,
// optionally textured triangles in batches, and text runs, in painter's order.
// The list is cleared and refilled every frame without freeing its storage.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"

namespace rift {

struct DrawVertex {
  float x, y;              // window pixels, origin top left, y down
  std::uint8_t r, g, b, a;
  float u, v;
};

enum class TextAlign : std::uint8_t { Left, Center, Right };

struct TextRun {
  std::string text;        // UTF-8
  float x, y;              // anchor in window pixels (top of the first line)
  float size;              // pixel height
  Color color;
  TextAlign align = TextAlign::Left;
  float wrapWidth = 0.f;   // 0: no wrapping
};

struct DrawCommand {
  enum class Kind : std::uint8_t { Triangles, Text, ClipPush, ClipPop } kind;
  int texture = 0;         // 0: untextured
  std::uint32_t firstIndex = 0, indexCount = 0;
  std::uint32_t textIndex = 0;
  float clipX = 0, clipY = 0, clipW = 0, clipH = 0;
};

class DrawList {
 public:
  void Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    textCount_ = 0;
  }

  // Appends one triangle fan/list: vertices and indices relative to them.
  // Consecutive triangles with the same texture merge into one command.
  std::uint32_t BeginShape(int texture, std::uint32_t vertexCount);
  void AddVertex(float x, float y, Color c, float u = 0.f, float v = 0.f);
  void AddIndex(std::uint32_t relative) { indices.push_back(shapeBase_ + relative); }
  void EndShape();
  void AddQuad(float x, float y, float w, float h, Color c);
  void AddText(TextRun run);

  const TextRun& text(std::uint32_t i) const { return texts_[i]; }
  std::size_t textCount() const { return textCount_; }

  Color clearColor{0.02f, 0.03f, 0.07f, 1.f};
  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<DrawCommand> commands;

 private:
  std::vector<TextRun> texts_;  // reused slots; textCount_ of them are live
  std::size_t textCount_ = 0;
  std::uint32_t shapeBase_ = 0;
  std::uint32_t shapeFirstIndex_ = 0;
  int shapeTexture_ = 0;
};

}  // namespace rift
