#include "app/run_theater.h"

#include <algorithm>

#include "app/relay_backend.h"
#include "app/run_start.h"
#include "app/scenes.h"
#include "frame/cv_game.h"
#include "frame/player_data.h"
#include "frame/run_record.h"
#include "frame/runtime_data_model.h"
#include "frame/set_game_state_cmd.h"
#include "levels/scene_flow.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/replay/replay_backend.h"
#include "platform/replay/replay_file.h"
#include "platform/world.h"
#include "platform/replay/recorded_display.h"
#include "ui/playback_bar.h"

namespace rift {
namespace {

RunTheater* g_theater = nullptr;

// Shared recordings are refused beyond this size: ten minutes of play take
// about half a megabyte, so this holds hours, and a file this big read into
// memory costs nothing worth mentioning.
constexpr std::uintmax_t kMaxRecordingBytes = 8u << 20;

}  // namespace

// The back-end the run hears while it is watched: the recording's frames,
// with the viewer's input turned into the controls.
class RunTheater::Stage final : public Backend {
 public:
  Stage(RunTheater& theater, Backend& device, ReplayReader& reader, nlohmann::json header)
      : theater_(theater),
        device_(device),
        header_(std::move(header)),
        replay_(silent_, reader, header_.value("touchScreen", false)) {
    replay_.display(DisplayFromRecording(header_));
  }

  // The recording's end or damage; false while frames are left.
  bool Exhausted() {
    try {
      return !replay_.HasNextFrame();
    } catch (const ReplayError& e) {
      Log::Warning(std::string("records: the recording stops early: ") + e.what());
      return true;
    }
  }
  void ViewerInput() {
    device_.PumpEvents(viewer_);
    events_.clear();
    viewer_.TakeQueued(events_);
    for (const InputEvent& e : events_) theater_.Handle(e);
  }

  const char* name() const override { return device_.name(); }
  float FrameStep(float measured) override {
    if (first_ && !PutRunStartBack(header_, theater_.world_)) Log::Warning("records: the recording's start is damaged");
    if (Exhausted()) return 0.f;
    return replay_.FrameStep(measured);
  }
  void PumpEvents(InputState& input) override {
    ViewerInput();
    if (first_) {
      // The pointer stood where the run began; the game read it from there.
      first_ = false;
      InputEvent pointer;
      pointer.type = InputEventType::MouseMove;
      const nlohmann::json& at = header_.value("pointer", nlohmann::json::array({0.f, 0.f}));
      if (at.is_array() && at.size() == 2 && at[0].is_number() && at[1].is_number())
        pointer.position = {at[0].get<float>(), at[1].get<float>()};
      input.Push(pointer);
    }
    if (!Exhausted()) replay_.PumpEvents(input);
  }
  // At 2x and 4x only every second or fourth frame is shown: the frames
  // between run without waiting for the screen.
  void Present(const DrawList& list) override {
    if (++presented_ % theater_.speed_ != 0 && !theater_.paused_) return;
    const Fit fit = FitNow();
    if (fit.scale == 1.f && fit.offset.x == 0.f && fit.offset.y == 0.f) return device_.Present(list);
    fitted_ = list;
    FitDrawList(fitted_, fit);
    device_.Present(fitted_);
  }
  // A press of the viewer's in the recorded window's pixels (origin bottom left).
  Vector2 ToRecorded(Vector2 pixel) const {
    const Fit fit = FitNow();
    const float deviceH = device_.screenSize().y;
    // The fit is worked out top-down, as the draw list lies.
    const float yDown = deviceH - pixel.y;
    const Vector2 recorded{(pixel.x - fit.offset.x) / fit.scale, (yDown - fit.offset.y) / fit.scale};
    return {recorded.x, replay_.screenSize().y - recorded.y};
  }
  // The recorded window's pixels in one of the viewer's points, and how far
  // the viewer's bottom inset reaches into the picture (recorded pixels).
  float RecordedPixelsPerPoint() const {
    const float perPoint = device_.display().pixelsPerPoint;
    return (perPoint > 0.f ? perPoint : 1.f) / FitNow().scale;
  }
  float BottomInsetInPicture() const {
    const Fit fit = FitNow();
    return std::max(device_.display().safeInsets.bottom - fit.offset.y, 0.f) / fit.scale;
  }
  AudioOut& audio() override { return device_.audio(); }
  Vector2 screenSize() const override { return replay_.screenSize(); }
  bool hasTouchScreen() const override { return replay_.hasTouchScreen(); }
  DisplayInfo display() const override { return replay_.display(); }
  double Now() const override { return device_.Now(); }
  bool SaveScreenshot(const std::string& path) override { return device_.SaveScreenshot(path); }
  void WaitForNextFrame(double frameStartSeconds, double targetSeconds) override {
    device_.WaitForNextFrame(frameStartSeconds, targetSeconds);
  }

 private:
  RunTheater& theater_;
  Backend& device_;
  nlohmann::json header_;
  HeadlessBackend silent_;  // the replay's device: the viewer's input goes to the controls
  ReplayBackend replay_;
  InputState viewer_;
  std::vector<InputEvent> events_;
  bool first_ = true;
  long presented_ = 0;
  DrawList fitted_;  // the frame scaled to the window, its storage reused

  // The recorded window's picture fitted into the viewer's, centred.
  struct Fit {
    float scale = 1.f;
    Vector2 offset;
  };
  Fit FitNow() const {
    const Vector2 from = replay_.screenSize(), to = device_.screenSize();
    if (from.x <= 0.f || from.y <= 0.f || to.x <= 0.f || to.y <= 0.f || (from.x == to.x && from.y == to.y)) return {};
    const float s = std::min(to.x / from.x, to.y / from.y);
    return {s, {(to.x - from.x * s) * 0.5f, (to.y - from.y * s) * 0.5f}};
  }
  static void FitDrawList(DrawList& list, const Fit& f) {
    for (DrawVertex& v : list.vertices) {
      v.x = v.x * f.scale + f.offset.x;
      v.y = v.y * f.scale + f.offset.y;
    }
    for (DrawCommand& c : list.commands) {
      c.clipX = c.clipX * f.scale + f.offset.x;
      c.clipY = c.clipY * f.scale + f.offset.y;
      c.clipW *= f.scale;
      c.clipH *= f.scale;
    }
    for (std::uint32_t i = 0; i < list.textCount(); ++i) {
      TextRun& t = list.text(i);
      t.x = t.x * f.scale + f.offset.x;
      t.y = t.y * f.scale + f.offset.y;
      t.w *= f.scale;
      t.h *= f.scale;
      t.size *= f.scale;
      t.fitSize *= f.scale;
    }
  }
};

RunTheater::RunTheater(World& world, RelayBackend& relay) : world_(world), relay_(relay) { g_theater = this; }

RunTheater::~RunTheater() {
  if (watching()) End();
  if (g_theater == this) g_theater = nullptr;
}

RunTheater* RunTheater::Current() { return g_theater; }

RunTheater::Refusal RunTheater::Check(const std::filesystem::path& file, nlohmann::json* headerOut,
                                      std::string* closing) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return {"records.refused_damaged", file.filename().string() + " cannot be read: " + ec.message()};
  if (size > kMaxRecordingBytes)
    return {"records.refused_large", file.filename().string() + " is larger than the limit of 8 MB"};
  std::string error;
  std::unique_ptr<ReplayReader> reader = ReplayReader::Open(file.string(), error);
  if (!reader) return {"records.refused_damaged", error};
  const nlohmann::json& h = reader->header();
  if (h.value("game", "") != kRecordingGame) return {"records.refused_damaged", "it is not a riftshot recording"};
  if (std::string why = RecordingMismatch(h); !why.empty()) return {"records.refused_build", why};
  if (h.value("kind", "") != "run" || !RecordedPlayerData(h))
    return {"records.refused_damaged", "it is not the recording of one run"};
  // Every frame must read, so a damaged file is refused now rather than
  // stopping half-way through.
  try {
    ReplayFrame frame;
    while (reader->NextFrame(frame)) {
    }
  } catch (const ReplayError& e) {
    return {"records.refused_damaged", e.what()};
  }
  if (!reader->ended()) return {"records.refused_damaged", "the recording stops before its end"};
  if (headerOut) *headerOut = h;
  if (closing) *closing = reader->closing();
  return {};
}

RunTheater::Refusal RunTheater::Watch(const std::filesystem::path& file) {
  if (watching()) return {"records.refused_damaged", "a recording is already playing"};
  if (Refusal r = Check(file); !r.term.empty()) return r;
  kept_.random = Random::State();
  kept_.clock = world_.time();
  kept_.controls = PlayerSettings::Current().controls;
  kept_.setup = RunSetup::Current();
  file_ = file;
  watchedResults.clear();
  recordedResults.clear();
  Begin();
  return {};
}

void RunTheater::Begin() {
  std::string error;
  reader_ = ReplayReader::Open(file_.string(), error);
  if (!reader_) return;
  stage_ = std::make_unique<Stage>(*this, relay_.device(), *reader_, reader_->header());
  CVgame::Interface().WatchWithRecord(RecordedPlayerData(reader_->header()));
  RunSetup::Current().playback = true;
  paused_ = false;
  relay_.RelayTo(stage_.get());
  StartEndlessGame();
}

void RunTheater::Handle(const InputEvent& e) {
  if (e.type == InputEventType::Quit) {
    world_.input().Push(e);  // closing the window still ends the program
    return;
  }
  PlaybackControl control = PlaybackBar::KeyOf(e);
  if (control == PlaybackControl::None &&
      (e.type == InputEventType::MouseDown || e.type == InputEventType::TouchDown))
    if (PlaybackBar* bar = world_.FindObjectOfType<PlaybackBar>())
      control = bar->Hit(stage_->ToRecorded(e.position), world_.screenSize());
  switch (control) {
    case PlaybackControl::PauseOrPlay: TogglePause(); break;
    case PlaybackControl::Speed:
      if (e.type == InputEventType::KeyDown)
        SetSpeed(e.key == KeyCode::Alpha1 ? 1 : e.key == KeyCode::Alpha2 ? 2 : 4);
      else
        NextSpeed();
      break;
    case PlaybackControl::Restart: restartRequested_ = true; break;
    case PlaybackControl::Back: endRequested_ = true; break;
    case PlaybackControl::None: break;
  }
}

void RunTheater::TogglePause() { paused_ = !paused_; }
void RunTheater::NextSpeed() { SetSpeed(speed_ >= 4 ? 1 : speed_ * 2); }
void RunTheater::SetSpeed(int speed) { speed_ = std::clamp(speed, 1, 4); }
void RunTheater::Restart() { restartRequested_ = true; }
void RunTheater::Back() { endRequested_ = true; }

bool RunTheater::Hold() {
  if (!stage_ || !paused_) return false;
  stage_->ViewerInput();
  if (restartRequested_ || endRequested_) {
    AfterFrame();
    return stage_ && paused_;
  }
  if (PlaybackBar* bar = world_.FindObjectOfType<PlaybackBar>()) bar->ShowState(paused_, speed_);
  return true;
}

void RunTheater::AfterFrame() {
  if (!stage_) return;
  if (endRequested_) {
    End();
    return;
  }
  if (restartRequested_) {
    restartRequested_ = false;
    CVgame::Interface().SendCommand(SetGameStateCmd(GameState::GameEnd));
    stage_.reset();
    reader_.reset();
    Begin();
    return;
  }
  if (world_.activeSceneName() == kPlayScene) {
    PlaybackBar* bar = world_.FindObjectOfType<PlaybackBar>();
    if (!bar) bar = AddPlaybackBar(world_);
    bar->FitToViewer(stage_->RecordedPixelsPerPoint(), stage_->BottomInsetInPicture());
    bar->ShowState(paused_, speed_);
  }
  if (stage_->Exhausted()) End(true);
}

void RunTheater::End(bool atRecordingsEnd) {
  endRequested_ = restartRequested_ = false;
  // A recording ends in the frame its run ended; the results are read once
  // the run is over, as they were when it was recorded.
  auto model = CVgame::Interface().GetModel<RuntimeDataModel>();
  if (model->CurState.Value() != GameState::Home) CVgame::Interface().SendCommand(SetGameStateCmd(GameState::GameEnd));
  if (atRecordingsEnd) {
    watchedResults = RunRecord::Latest().ResultsJson().dump();
    recordedResults = reader_->ended() ? reader_->closing() : std::string();
    if (watchedResults != recordedResults)
      Log::Warning("records: the watched run ended otherwise than recorded: " + watchedResults);
    else
      Log::Info("records: the watched run ended as recorded: " + watchedResults);
  }
  relay_.RelayTo(nullptr);
  stage_.reset();
  reader_.reset();
  CVgame::Interface().BackToOwnRecord();
  Random::SetState(kept_.random);
  // The clocks never run backwards for what the home scene set going.
  TimeState& t = world_.time();
  t.time = std::max(t.time, kept_.clock.time);
  t.unscaledTime = std::max(t.unscaledTime, kept_.clock.unscaledTime);
  t.fixedTime = std::max(t.fixedTime, kept_.clock.fixedTime);
  t.timeScale = kept_.clock.timeScale;
  PlayerSettings::Current().controls = kept_.controls;
  RunSetup::Current() = kept_.setup;
  paused_ = false;
  speed_ = 1;
  OpenRecordsOnNextHome();
  world_.LoadScene(std::string(kMenuScene));
}

}  // namespace rift
