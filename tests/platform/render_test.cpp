// Sprites from data, the camera, the render system's ordering, culling,
// batching and steady-state allocations, and the glow field.
#include <array>
#include <filesystem>
#include <fstream>

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/fx_shapes.h"
#include "platform/render/sprite_renderer.h"
#include "ui_test_support.h"

#include "render_alloc_counter.h"
#include "support/temp_folder.h"

namespace rift::testing {
namespace {

// Adds up the triangles' areas without regard to winding. Overlapping triangles count twice, so a
// right total also speaks against overlaps.
float Area(const std::vector<Vector2>& pts, const std::vector<std::uint32_t>& idx) {
  float a = 0;
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
    a += std::fabs(Vector2::Cross(pts[idx[i + 1]] - pts[idx[i]], pts[idx[i + 2]] - pts[idx[i]])) * 0.5f;
  return a;
}

TEST(GeometryTest, TriangulatesConcavePolygonsOfEitherWinding) {
  // An L shape of area 3, both windings.
  std::vector<Vector2> l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<std::uint32_t> idx;
    ASSERT_TRUE(Triangulate(l, idx));
    // Six corners make four triangles, or twelve indices, and the L covers 2 by 1 plus 1 by 1,
    // which is 3.
    EXPECT_EQ(idx.size(), 12u);
    EXPECT_NEAR(Area(l, idx), 3.f, 1e-5f);
    std::reverse(l.begin(), l.end());
  }
  std::vector<std::uint32_t> idx;
  // Three points on one line enclose nothing, so there is no triangle to make.
  EXPECT_FALSE(Triangulate({{0, 0}, {1, 1}, {2, 2}}, idx));  // no area
}

// Two overlapping glows over a dark base, on a grid with a vertex at every
// whole unit: where both reach, the later lies over the earlier (the other
// order gives 128, 0, 32 there); cells no glow reaches are left to the
// clear; and what is drawn after the opaque field is still blended.
TEST(GlowFieldTest, LaysGlowsOverTheBaseInOrderAndLeavesTheRestToTheClear) {
  DrawList list;
  const fx::FieldGlow glows[] = {{{1.f, 1.f}, 2.f, {1.f, 0.f, 0.f, 0.5f}}, {{2.f, 1.f}, 2.f, {0.f, 0.f, 1.f, 0.5f}}};
  const Color base{0.f, 0.f, 0.f, 1.f};
  constexpr int kColumns = 12, kRows = 4;
  fx::GlowField(list, Affine2{}, {0.f, 0.f, 12.f, 4.f}, base, glows, kColumns, kRows);
  fx::Quad(list, Affine2{}, {6.f, 2.f}, {1.f, 0.f}, 1.f, {1.f, 1.f, 1.f, 0.5f});
  const auto at = [&](int i, int j) { return list.vertices[static_cast<std::size_t>(j * (kColumns + 1) + i)]; };
  const DrawVertex both = at(1, 1);  // red at full reach (a 0.5), blue at half (a 0.25)
  EXPECT_EQ((std::array<int, 4>{both.r, both.g, both.b, both.a}), (std::array<int, 4>{96, 0, 64, 255}));
  const DrawVertex none = at(kColumns, kRows);
  EXPECT_EQ((std::array<int, 3>{none.r, none.g, none.b}), (std::array<int, 3>{0, 0, 0}));
  // The glows reach no further than x = 4 and y = 3, so only the 4 x 3
  // cells next to them are drawn.
  ASSERT_EQ(list.commands.size(), 2u);
  EXPECT_TRUE(list.commands[0].opaque);
  EXPECT_EQ(list.commands[0].indexCount, 4u * 3u * 6u);
  EXPECT_FALSE(list.commands[1].opaque);
}

class SpriteFileTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& body) {
    // The counter gives each file of a test its own name, sprite_1.json and so on, so none is
    // overwritten.
    auto file = folder_ / ("sprite_" + std::to_string(++n_) + ".json");
    std::ofstream(file) << body;
    return file;
  }
  ~SpriteFileTest() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_ = MakeUniqueTempFolder("rift-sprite");
  int n_ = 0;
};

TEST_F(SpriteFileTest, ShapesTessellateWithTheirColours) {
  Sprite s = LoadSpriteFile(Write(R"({"size": [2, 1], "shapes": [
      {"type": "rect", "center": [0, 0], "size": [1, 0.5], "color": "#ff000080"},
      {"type": "circle", "center": [0.5, 0], "radius": 0.25},
      {"type": "ring", "center": [0, 0], "radius": 0.5, "width": 0.1},
      {"type": "stroke", "points": [[0, 0], [1, 0], [1, 1]], "width": 0.1, "closed": false}]})"),
                            "test");
  EXPECT_EQ(s.size, (Vector2{2.f, 1.f}));
  // The rectangle comes first in the file and so owns the first vertex; the last colour pair, 80,
  // is 128 of 255 as alpha.
  EXPECT_EQ(s.vertices[0].c, (Color{1.f, 0.f, 0.f, 128.f / 255.f}));
  std::vector<Vector2> pts;
  for (auto& v : s.vertices) pts.push_back(v.p);
  // The width goes inward from the radius: 0.5 squared less 0.4 squared is 0.25 - 0.16.
  const float ring = Mathf::PI * (0.25f - 0.16f);
  // The rectangle gives 0.5, the circle pi times 0.0625, and the stroke two units of length at
  // width 0.1, so 0.2. The tolerance leaves room for curves made of straight pieces and for the
  // stroke's corner.
  EXPECT_NEAR(Area(pts, s.indices), 0.5f + Mathf::PI * 0.0625f + ring + 0.2f, 0.02f);
}

TEST_F(SpriteFileTest, BadFilesNameTheShapeAndTheField) {
  struct Case {
    const char* body;
    const char* message;
  };
  const Case cases[] = {
      {R"({"shapes": [{"type": "circle", "center": [0, 0]}]})", "shape 0: radius must be a positive number"},
      {R"({"shapes": [{"type": "rect", "size": [1, 1]}, {"type": "polygon", "points": [[0, 0], [1, 1]]}]})",
       "shape 1: points must be a list of at least 3 points"},
      {R"({"shapes": [{"type": "circle", "radius": 1, "color": "red"}]})", "shape 0: color must be a colour"},
      {R"({"shapes": [{"type": "blob"}]})", "shape 0: type must be one of"},
      {R"({"shapes": []})", "shapes must be a non-empty list"},
      {R"({"shapes": [)", "parse error"},
  };
  for (const Case& c : cases) {
    try {
      LoadSpriteFile(Write(c.body), "bad");
      // Records the failure and goes on to the next case, where FAIL would end the test.
      ADD_FAILURE() << "accepted " << c.body;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).rfind("sprites/sprite_", 0), 0u) << e.what();
    }
  }
}

TEST(SpriteLibraryTest, LoadsShippedSpritesAndReportsMissingOnesOnce) {
  Assets::SetRoot(RIFTSHOT_SOURCE_ASSETS);  // this test has no world fixture to set it
  SpriteLibrary& lib = SpriteLibrary::Instance();
  for (const char* name : {"ship", "enemy", "coin", "heart", "wormhole", "bullet", "diamond"})
    EXPECT_NE(lib.Get(name), nullptr) << name;
  LogCapture log;
  EXPECT_EQ(lib.Get("no_such_sprite"), nullptr);
  // Asked a second time, the missing name still gives null but must not be logged again.
  EXPECT_EQ(lib.Get("no_such_sprite"), nullptr);
  EXPECT_EQ(lib.Get("../tables/weapons"), nullptr);  // never outside the sprite folder
  EXPECT_EQ(log.Count("sprite not found: no_such_sprite"), 1);
  auto loader = ResourceLoader::Allocate();
  // The loader hands out the library's own sprite, not a copy.
  EXPECT_EQ(loader->LoadSprite("coin"), lib.Get("coin"));
  ResourceLoader::Recycle(loader);
  // Recycle also clears the caller's pointer, so a loader given back cannot be used by mistake.
  EXPECT_EQ(loader, nullptr);
  EXPECT_EQ(ResourceLoader::Allocate()->loadedCount(), 0u);  // handed back empty
}

class RenderTest : public UiTest {
 protected:
  RenderTest() {
    GameObject* cam = Make("cam");
    cam->tag("MainCamera");
    camera = cam->AddComponent<Camera>();
    // The size is half the view's height, so one unit is 108 pixels, the figure the tests below
    // count with.
    camera->orthographicSize(5.f);  // 10 units over 1080 pixels
    square.name = "square";
    // A square of side 1 around the origin, made of four vertices and two triangles.
    square.vertices = {{{-0.5f, -0.5f}, Color::white()}, {{0.5f, -0.5f}, Color::white()},
                       {{0.5f, 0.5f}, Color::white()}, {{-0.5f, 0.5f}, Color::white()}};
    square.indices = {0, 1, 2, 0, 2, 3};
  }
  SpriteRenderer* Sprite(Vector2 at, Color c, int order) {
    GameObject* go = Make("sprite");
    go->transform()->position(at);
    auto* r = go->AddComponent<SpriteRenderer>();
    // The renderer is given the address of the fixture's square, so the square has to outlive its
    // use in the frames drawn.
    r->sprite(&square);
    r->color(c);
    r->sortingOrder(order);
    return r;
  }
  Camera* camera = nullptr;
  // Written with its namespace because the helper method Sprite hides the type's name inside this
  // class.
  rift::Sprite square;
};

TEST_F(RenderTest, CameraConvertsBetweenScreenAndWorld) {
  camera->transform()->position({10.f, -2.f});
  // The middle of the 1920 by 1080 screen is wherever the camera stands.
  EXPECT_EQ(camera->ScreenToWorldPoint({960.f, 540.f}), (Vector2{10.f, -2.f}));
  // The point is 108 pixels right of the middle and 108 along y, so one unit is added to both: 10
  // becomes 11 and -2 becomes -1.
  Vector2 w = camera->ScreenToWorldPoint({1068.f, 648.f});  // 108 pixels is one unit
  EXPECT_NEAR(w.x, 11.f, 1e-4f);
  EXPECT_NEAR(w.y, -1.f, 1e-4f);
  Vector2 back = camera->WorldToScreenPoint(w);
  EXPECT_NEAR(back.x, 1068.f, 1e-3f);
  EXPECT_NEAR(back.y, 648.f, 1e-3f);
  Rect view = camera->ViewRect();
  EXPECT_NEAR(view.w, 10.f * 1920.f / 1080.f, 1e-4f);

  // Upright: by default the half size is the height's, so the view is a
  // slit; fitted to the shorter side it is as wide as it was tall.
  world.screenSize({390.f, 844.f});
  EXPECT_NEAR(camera->ViewRect().w, 10.f * 390.f / 844.f, 1e-4f);
  camera->fitShorterSide(true);
  view = camera->ViewRect();
  EXPECT_NEAR(view.w, 10.f, 1e-4f);
  // The width now holds the 10 units, and the height grows with the screen's shape to about 21.6.
  EXPECT_NEAR(view.h, 10.f * 844.f / 390.f, 1e-3f);
  const Vector2 edge = camera->ScreenToWorldPoint({390.f, 422.f});  // the right edge, half way up
  EXPECT_NEAR(edge.x - camera->transform()->position().x, 5.f, 1e-4f);
  const Vector2 round = camera->WorldToScreenPoint(edge);
  EXPECT_NEAR(round.x, 390.f, 1e-3f);
  // On a wide screen the height is the shorter side, so fitting to it changes nothing.
  world.screenSize({1920.f, 1080.f});  // wide: the same as before
  EXPECT_NEAR(camera->ViewRect().h, 10.f, 1e-4f);
  camera->fitShorterSide(false);

  GameObject* target = Make("target");
  target->transform()->position({3.f, 4.f});
  camera->Follow(target->transform());
  // The bounds start at -1 and are 3 wide and high, so they end at 2; the target at (3, 4) is held
  // to (2, 2). They limit the camera's position, not the edges of its view.
  camera->FollowBounds({-1.f, -1.f, 3.f, 3.f});
  Frames(1);
  EXPECT_EQ(camera->transform()->position(), (Vector2{2.f, 2.f}));  // kept inside the bounds
}

TEST_F(RenderTest, SpritesDrawBySortingOrderInOneBatchAndOffscreenOnesAreSkipped) {
  Sprite({0.f, 0.f}, Color::red(), 2);
  Sprite({1.f, 0.f}, Color::green(), 1);
  Sprite({2.f, 0.f}, Color::blue(), 1);    // same order: creation order
  // The view reaches about 8.9 units to either side of the camera, so this one is culled although
  // its order would draw it first.
  Sprite({50.f, 0.f}, Color::white(), 0);  // far outside the view
  Frames(1);
  EXPECT_EQ(render->drawnCount(), 3u);
  // Three squares of four vertices: 0 to 3 are green, 4 to 7 blue and 8 to 11 red, which the
  // indices below rely on.
  ASSERT_EQ(list.vertices.size(), 12u);
  EXPECT_EQ(list.vertices[0].g, 255);  // green first
  EXPECT_EQ(list.vertices[4].b, 255);  // then blue
  EXPECT_EQ(list.vertices[8].r, 255);  // red on top
  EXPECT_EQ(list.DrawCallCount(), 1u);
  // The red square at the world origin lands at the window centre, 108 pixels wide.
  EXPECT_NEAR(list.vertices[8].x, 960.f - 54.f, 1e-3f);
  // Vertex 8 is the square's lower left corner, half a unit or 54 pixels from the centre, so it
  // lies at a larger y here.
  EXPECT_NEAR(list.vertices[8].y, 540.f + 54.f, 1e-3f);  // y runs down in the draw list
}

TEST_F(RenderTest, ThousandsOfSpritesGoOutAsOneBatch) {
  // The grid runs from -4 to 3.9 across and -3 to 3.2 up, inside the view, so nothing is culled;
  // the changing orders make the sort move sprites about.
  for (int i = 0; i < 5000; ++i) Sprite({static_cast<float>(i % 80) * 0.1f - 4.f, static_cast<float>(i / 80) * 0.1f - 3.f},
                                        Color::white(), i % 3);
  Frames(1);
  EXPECT_EQ(render->drawnCount(), 5000u);
  EXPECT_EQ(list.DrawCallCount(), 1u);
}

TEST_F(RenderTest, SteadyFramesDrawWithoutAllocating) {
  for (int i = 0; i < 200; ++i) Sprite({static_cast<float>(i % 20) * 0.4f - 4.f, static_cast<float>(i / 20) * 0.4f - 2.f},
                                       Color::white(), i % 4);
  auto* world_text = Make("number")->AddComponent<WorldText>();
  // Text this long lives on the heap, so a string copied while painting would show up in the
  // count.
  world_text->text("a number long enough to leave the small-string buffer");
  Transform* root = canvas->transform();
  Put(ui::CreateButton(root, "button", "a label long enough to need the heap"), {300.f, 300.f}, {300.f, 80.f});
  Image* bar = Put(ui::CreateImage(root, "bar"), {800.f, 300.f}, {300.f, 40.f});
  // A partly filled radial image needs its shape worked out as it is drawn, so that path is
  // measured too.
  bar->fillMethod(FillMethod::Radial360);
  bar->fillAmount(0.6f);
  Put(ui::CreateSlider(root, "slider"), {800.f, 500.f}, {300.f, 40.f});
  Put(ui::CreateInputField(root, "field", "placeholder text that is long"), {800.f, 700.f}, {300.f, 80.f});
  for (int i = 0; i < 5; ++i) render->Paint(world);  // buffers reach their size
  // Read only after the warm-up, so the first growth of the buffers is not counted. Painting
  // directly, without running frames, keeps the world's updates out of the figure.
  long before = AllocationCount();
  for (int i = 0; i < 60; ++i) render->Paint(world);
  EXPECT_EQ(AllocationCount() - before, 0);
  // The number, the button's label and the placeholder are texts, so this shows that the frames
  // without allocations really drew them.
  EXPECT_GT(list.textCount(), 2u);
}

}  // namespace
}  // namespace rift::testing
