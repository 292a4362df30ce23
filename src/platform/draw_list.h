#pragma once
// What a frame draws, handed to the back-end in one piece: coloured,
// optionally textured triangles in batches, and text runs, in painter's order.
// The list is cleared and refilled every frame without freeing its storage:
// vertex, index, command and text slots keep their capacity, and a text slot
// keeps its string buffer, so a steady frame allocates nothing.
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/math.h"

namespace rift {

// Laid out like the SDL vertex (position, colour, texture coordinate) so a
// back-end can hand the array to the GPU as it is.
struct DrawVertex {
  // Left unset on purpose: the painter appends thousands a frame and writes
  // every field, so growing the list must not clear them first.
  DrawVertex() noexcept {}  // NOLINT: not `= default`, which would zero them
  DrawVertex(float px, float py, std::uint8_t cr, std::uint8_t cg, std::uint8_t cb, std::uint8_t ca, float tu,
             float tv) noexcept
      : x(px), y(py), r(cr), g(cg), b(cb), a(ca), u(tu), v(tv) {}
  float x, y;              // window pixels, origin top left, y down
  std::uint8_t r, g, b, a;
  float u, v;
};

// Leaves the elements a resize adds unset, for arrays whose writer fills
// every element it appends (indices by the thousand a frame): a plain vector
// would clear them first.
template <class T>
struct UnsetOnGrowth : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnsetOnGrowth<U>;
  };
  UnsetOnGrowth() = default;
  template <class U>
  UnsetOnGrowth(const UnsetOnGrowth<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class TextVAlign : std::uint8_t { Top, Middle, Bottom };

// A run of text laid out by the back-end inside a box (window pixels, origin
// top left). Lines break at `box` width when `wrap` is set; the back-end
// knows the font, so measuring and line breaking happen there.
struct TextRun {
  std::string text;        // UTF-8
  float x = 0, y = 0, w = 0, h = 0;
  float size = 16.f;       // font pixel size
  // When the text at `size` would overflow its box, the back-end may shrink
  // it down to this size (0: never); the player's larger UI text grows only
  // where there is room for it.
  float fitSize = 0.f;
  Color color;
  TextAlign align = TextAlign::Left;
  TextVAlign valign = TextVAlign::Top;
  bool wrap = false;
  bool caret = false;      // draw a text caret after the last character
};

struct DrawCommand {
  enum class Kind : std::uint8_t { Triangles, Text, ClipPush, ClipPop } kind;
  int texture = 0;         // 0: untextured
  // Written over what is there instead of blended with it, so a software
  // rasteriser need not read the pixels back (opaque colours only).
  bool opaque = false;
  std::uint32_t firstIndex = 0, indexCount = 0;
  std::uint32_t textIndex = 0;
  float clipX = 0, clipY = 0, clipW = 0, clipH = 0;
};

// Where the frame edits text, so a back-end can open the on-screen keyboard
// and place the input method's candidate window next to the field.
struct TextInputArea {
  bool active = false;
  float x = 0, y = 0, w = 0, h = 0;
};

class DrawList {
 public:
  void Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    textCount_ = 0;
    textInput = {};
  }

  // Appends triangles: vertices, then indices relative to them.
  // Consecutive triangles with the same texture merge into one command.
  // An opaque shape replaces the pixels it covers (see DrawCommand::opaque).
  std::uint32_t BeginShape(int texture, std::uint32_t vertexCount, bool opaque = false);
  void AddVertex(float x, float y, Color c, float u = 0.f, float v = 0.f) {
    vertices.push_back({x, y, ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a), u, v});
  }
  void AddIndex(std::uint32_t relative) { indices.push_back(shapeBase_ + relative); }
  // Room at the end of the current shape for `count` vertices or indices, for
  // a writer that fills them in place (sprite meshes, the bulk of a frame).
  // Indices written there are absolute: the shape's base plus the relative one.
  DrawVertex* AppendVertices(std::size_t count) {
    const std::size_t at = vertices.size();
    vertices.resize(at + count);
    return vertices.data() + at;
  }
  std::uint32_t* AppendIndices(std::size_t count) {
    const std::size_t at = indices.size();
    indices.resize(at + count);
    return indices.data() + at;
  }
  std::uint32_t shapeBase() const { return shapeBase_; }
  static std::uint8_t ColorByte(float v) {
    return static_cast<std::uint8_t>((v <= 0.f ? 0.f : v >= 1.f ? 1.f : v) * 255.f + 0.5f);
  }
  void EndShape();
  void AddQuad(float x, float y, float w, float h, Color c);
  // Returns a text slot to fill; its string keeps last frame's buffer.
  TextRun& AddText(std::string_view text);
  void PushClip(float x, float y, float w, float h);
  void PopClip();

  static constexpr std::size_t kTextSlotBytes = 64;
  const TextRun& text(std::uint32_t i) const { return texts_[i]; }
  TextRun& text(std::uint32_t i) { return texts_[i]; }
  std::size_t textCount() const { return textCount_; }
  // Number of draw calls the list needs (triangle batches and text runs).
  std::size_t DrawCallCount() const;

  Color clearColor{0.02f, 0.03f, 0.07f, 1.f};
  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t, UnsetOnGrowth<std::uint32_t>> indices;
  std::vector<DrawCommand> commands;
  TextInputArea textInput;

 private:
  std::vector<TextRun> texts_;  // reused slots; textCount_ of them are live
  std::size_t textCount_ = 0;
  std::uint32_t shapeBase_ = 0;
  std::uint32_t shapeFirstIndex_ = 0;
  int shapeTexture_ = 0;
  bool shapeOpaque_ = false;
};

}  // namespace rift
