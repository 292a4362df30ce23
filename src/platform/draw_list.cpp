#include "platform/draw_list.h"

#include <algorithm>

namespace rift {
namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
}  // namespace

std::uint32_t DrawList::BeginShape(int texture, std::uint32_t vertexCount) {
  shapeBase_ = static_cast<std::uint32_t>(vertices.size());
  shapeFirstIndex_ = static_cast<std::uint32_t>(indices.size());
  shapeTexture_ = texture;
  vertices.reserve(vertices.size() + vertexCount);
  return shapeBase_;
}

void DrawList::AddVertex(float x, float y, Color c, float u, float v) {
  vertices.push_back({x, y, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a), u, v});
}

void DrawList::EndShape() {
  auto count = static_cast<std::uint32_t>(indices.size()) - shapeFirstIndex_;
  if (count == 0) return;
  if (!commands.empty()) {
    DrawCommand& last = commands.back();
    if (last.kind == DrawCommand::Kind::Triangles && last.texture == shapeTexture_ &&
        last.firstIndex + last.indexCount == shapeFirstIndex_) {
      last.indexCount += count;
      return;
    }
  }
  DrawCommand cmd{DrawCommand::Kind::Triangles};
  cmd.texture = shapeTexture_;
  cmd.firstIndex = shapeFirstIndex_;
  cmd.indexCount = count;
  commands.push_back(cmd);
}

void DrawList::AddQuad(float x, float y, float w, float h, Color c) {
  BeginShape(0, 4);
  AddVertex(x, y, c);
  AddVertex(x + w, y, c);
  AddVertex(x + w, y + h, c);
  AddVertex(x, y + h, c);
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) AddIndex(i);
  EndShape();
}

void DrawList::AddText(TextRun run) {
  if (textCount_ < texts_.size()) texts_[textCount_] = std::move(run);
  else texts_.push_back(std::move(run));
  DrawCommand cmd{DrawCommand::Kind::Text};
  cmd.textIndex = static_cast<std::uint32_t>(textCount_++);
  commands.push_back(cmd);
}

}  // namespace rift
