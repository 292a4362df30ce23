#include "platform/draw_list.h"

#include <algorithm>

namespace rift {
std::uint32_t DrawList::BeginShape(int texture, std::uint32_t vertexCount, bool opaque) {
  shapeBase_ = static_cast<std::uint32_t>(vertices.size());
  shapeFirstIndex_ = static_cast<std::uint32_t>(indices.size());
  shapeTexture_ = texture;
  shapeOpaque_ = opaque;
  // No reserve here: reserving exactly would defeat the vectors' geometric
  // growth and reallocate on every shape until capacity settles.
  (void)vertexCount;
  return shapeBase_;
}

void DrawList::EndShape() {
  auto count = static_cast<std::uint32_t>(indices.size()) - shapeFirstIndex_;
  if (count == 0) return;
  if (!commands.empty()) {
    DrawCommand& last = commands.back();
    if (last.kind == DrawCommand::Kind::Triangles && last.texture == shapeTexture_ && last.opaque == shapeOpaque_ &&
        last.firstIndex + last.indexCount == shapeFirstIndex_) {
      last.indexCount += count;
      return;
    }
  }
  DrawCommand cmd{DrawCommand::Kind::Triangles};
  cmd.texture = shapeTexture_;
  cmd.opaque = shapeOpaque_;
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

TextRun& DrawList::AddText(std::string_view text) {
  // A new slot's buffer starts wide enough for a HUD line, so the texts that
  // trade slots from frame to frame do not keep regrowing each other's.
  if (textCount_ == texts_.size()) texts_.emplace_back().text.reserve(kTextSlotBytes);
  TextRun& run = texts_[textCount_];
  std::string keep = std::move(run.text);
  run = TextRun{};
  run.text = std::move(keep);
  run.text.assign(text.data(), text.size());
  DrawCommand cmd{DrawCommand::Kind::Text};
  cmd.textIndex = static_cast<std::uint32_t>(textCount_++);
  commands.push_back(cmd);
  return run;
}

void DrawList::PushClip(float x, float y, float w, float h) {
  DrawCommand cmd{DrawCommand::Kind::ClipPush};
  cmd.clipX = x;
  cmd.clipY = y;
  cmd.clipW = w;
  cmd.clipH = h;
  commands.push_back(cmd);
}

void DrawList::PopClip() { commands.push_back(DrawCommand{DrawCommand::Kind::ClipPop}); }

std::size_t DrawList::DrawCallCount() const {
  std::size_t n = 0;
  for (const auto& c : commands)
    n += c.kind == DrawCommand::Kind::Triangles || c.kind == DrawCommand::Kind::Text;
  return n;
}

}  // namespace rift
