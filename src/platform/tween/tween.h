#pragma once
// Tweens: a property of one target moves from its value at the start to a
// goal over a duration, shaped by an easing curve, on scaled game time (so a
// paused game freezes them) unless set to unscaled time. A tween whose target
// is destroyed is killed without completing. Sequences chain tweens,
// intervals and callbacks.
//
//   Tweens::Scale(t, 1.f, 0.2f);
//   Tweens::NewSequence().Append(Tweens::Scale(t, 1.f, 0.2f))
//                     .Append(Tweens::Move(t, p + up * 0.3f, 0.5f))
//                     .OnComplete([h] { ... });
//
// The default easing is OutQuad, a gentle stop that suits most UI motion.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/tween/ease.h"
#include "platform/world_module.h"

namespace rift {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;
class Transform;
class TweenSystem;
class WorldText;

// A handle to a running tween; it reads as inactive once the tween ended.
class Tween {
 public:
  Tween() = default;
  bool IsActive() const;
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // Runs on unscaled time: keeps going while the game is paused.
  Tween& SetUnscaled(bool unscaled = true);
  Tween& OnComplete(std::function<void()> fn);
  // Ends the tween; with `complete` it jumps to the end and completes.
  void Kill(bool complete = false);

 private:
  friend class TweenSystem;
  friend class Sequence;
  Tween(TweenSystem* s, std::uint32_t slot, std::uint32_t gen) : sys_(s), slot_(slot), gen_(gen) {}
  TweenSystem* sys_ = nullptr;
  std::uint32_t slot_ = 0, gen_ = 0;
};

class Sequence {
 public:
  Sequence() = default;
  // Starts after everything appended so far.
  Sequence& Append(Tween t);
  // Starts together with the last appended tween.
  Sequence& Join(Tween t);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& OnComplete(std::function<void()> fn) { tween_.OnComplete(std::move(fn)); return *this; }
  Sequence& SetUnscaled(bool unscaled = true) { tween_.SetUnscaled(unscaled); return *this; }
  bool IsActive() const { return tween_.IsActive(); }
  void Kill(bool complete = false) { tween_.Kill(complete); }
  operator Tween() const { return tween_; }

 private:
  friend class TweenSystem;
  explicit Sequence(Tween t) : tween_(t) {}
  Tween tween_;
};

class TweenSystem final : public WorldModule {
 public:
  // The world's tween system, added on first use.
  static TweenSystem& Of(World& world);

  void OnAfterUpdate(World& world, float deltaTime) override;

  Tween Move(Transform* t, Vector2 to, float duration);
  Tween LocalMove(Transform* t, Vector2 to, float duration);
  // For widgets: the anchored position is the local position.
  Tween AnchorPos(RectTransform* r, Vector2 to, float duration);
  Tween Scale(Transform* t, Vector2 to, float duration);
  Tween Scale(Transform* t, float to, float duration) { return Scale(t, Vector2{to, to}, duration); }
  Tween Fade(SpriteRenderer* r, float to, float duration);
  Tween Fade(Graphic* g, float to, float duration);
  Tween Fade(CanvasGroup* g, float to, float duration);
  Tween Fade(WorldText* w, float to, float duration);
  Tween FillAmount(Image* i, float to, float duration);
  Tween ColorTo(SpriteRenderer* r, Color to, float duration);
  Tween ColorTo(Graphic* g, Color to, float duration);
  // Any float: `apply` receives the eased value every frame.
  Tween Value(float from, float to, float duration, std::function<void(float)> apply);
  rift::Sequence NewSequence();

  // Kills every tween on `target` (a component or its game object).
  int Kill(const Object* target, bool complete = false);
  std::size_t activeCount() const;

 private:
  friend class Tween;
  friend class rift::Sequence;

  enum class Kind : std::uint8_t {
    Move, LocalMove, Scale, FadeSprite, FadeGraphic, FadeGroup, FadeWorldText, Fill, ColorSprite, ColorGraphic,
    Value, Sequence
  };
  struct Item {
    float start = 0;
    std::uint32_t slot = 0, gen = 0;     // a tween, or
    std::function<void()> callback;      // a callback
    bool done = false;
  };
  struct Data {
    std::uint32_t gen = 0;
    bool alive = false;
    bool started = false;
    bool unscaled = false;
    bool inSequence = false;
    Kind kind = Kind::Value;
    Ease ease = Ease::OutQuad;
    Object* raw = nullptr;
    Handle<Object> target;
    const Object* owner = nullptr;  // the target's game object
    bool hasTarget = false;
    float from[4] = {}, to[4] = {};
    float duration = 0, delay = 0, elapsed = 0;
    std::function<void()> onComplete;
    std::function<void(float)> apply;
    std::vector<Item> items;  // sequences
    float cursor = 0, lastStart = 0, total = 0;
  };

  Tween Make(Kind kind, Object* target, const float* to, int n, float duration);
  Data* Get(std::uint32_t slot, std::uint32_t gen);
  void Read(Data& d, float* out) const;
  void Write(Data& d, float e) const;
  enum class Step { Running, Completed, Killed };
  Step Advance(std::uint32_t slot, float dt);
  void RunPendingCallbacks();
  void Finish(std::uint32_t slot, bool complete);
  void Free(std::uint32_t slot);

  std::vector<Data> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<std::function<void()>> pendingCallbacks_;
};

// Shorthands on the current world's tween system.
namespace Tweens {
TweenSystem& System();
inline Tween Move(Transform* t, Vector2 to, float d) { return System().Move(t, to, d); }
inline Tween LocalMove(Transform* t, Vector2 to, float d) { return System().LocalMove(t, to, d); }
inline Tween AnchorPos(RectTransform* r, Vector2 to, float d) { return System().AnchorPos(r, to, d); }
inline Tween Scale(Transform* t, float to, float d) { return System().Scale(t, to, d); }
inline Tween Scale(Transform* t, Vector2 to, float d) { return System().Scale(t, to, d); }
inline Tween Fade(SpriteRenderer* r, float to, float d) { return System().Fade(r, to, d); }
inline Tween Fade(Graphic* g, float to, float d) { return System().Fade(g, to, d); }
inline Tween Fade(CanvasGroup* g, float to, float d) { return System().Fade(g, to, d); }
inline Tween Fade(WorldText* w, float to, float d) { return System().Fade(w, to, d); }
inline Tween FillAmount(Image* i, float to, float d) { return System().FillAmount(i, to, d); }
inline Tween Value(float from, float to, float d, std::function<void(float)> f) {
  return System().Value(from, to, d, std::move(f));
}
inline Sequence NewSequence() { return System().NewSequence(); }
inline int Kill(const Object* target, bool complete = false) { return System().Kill(target, complete); }
}  // namespace Tweens

}  // namespace rift
