/*
 * Runs tweens as records in slots_, reached through handles of slot and generation. Make fills a
 * slot, the handle methods configure it through Get, and OnAfterUpdate calls Advance, which reads
 * the start values, writes blended ones and ends in Finish. A sequence keeps its children as items
 * on a timeline and drives them through the same Advance. Finish only queues completion callbacks
 * in pendingCallbacks_, so its outside callers follow it with RunPendingCallbacks.
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"

namespace rift {
namespace {
// Frame times summed in single precision land a hair short of round
// numbers; a tween due within this much counts as due.
constexpr float kSlack = 1e-5f;
}  // namespace

// ---- handles ---------------------------------------------------------------

bool Tween::IsActive() const { return sys_ && sys_->Get(slot_, gen_); }

Tween& Tween::SetEase(Ease ease) {
  // A handle whose tween has ended, or whose slot now serves another tween, finds nothing here,
  // and the call does nothing. The other setters work the same way.
  if (auto* d = sys_ ? sys_->Get(slot_, gen_) : nullptr) d->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Set the delay of a sequence child before Append or Join: they read it once to place what
  // follows, and a later change does not move the timeline.
  if (auto* d = sys_ ? sys_->Get(slot_, gen_) : nullptr) d->delay = std::max(0.f, seconds);
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  // Only a tween outside a sequence chooses its clock by this flag; a child follows the clock of
  // its sequence.
  if (auto* d = sys_ ? sys_->Get(slot_, gen_) : nullptr) d->unscaled = unscaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  // Replaces an earlier callback. It is dropped unrun when the tween is killed without completing.
  if (auto* d = sys_ ? sys_->Get(slot_, gen_) : nullptr) d->onComplete = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  if (sys_ && sys_->Get(slot_, gen_)) {
    sys_->Finish(slot_, complete);
    // Run at once, so completion callbacks do not wait for the next frame.
    sys_->RunPendingCallbacks();
  }
}

// cursor is where the next appended item starts, and lastStart is where Join places its tween.
// Append a 1 s tween, Join a 2 s one, then Append a third: the first two start at 0, Join moves
// cursor from 1 to 2, and the third starts at 2.
Sequence& Sequence::Append(Tween t) {
  TweenSystem* sys = tween_.sys_;
  auto* seq = sys ? sys->Get(tween_.slot_, tween_.gen_) : nullptr;
  auto* child = sys ? sys->Get(t.slot_, t.gen_) : nullptr;
  if (!seq || !child || child == seq) return *this;
  // Keeps OnAfterUpdate from advancing the child as well, which would run it twice per frame.
  child->inSequence = true;
  seq->lastStart = seq->cursor;
  seq->items.push_back({seq->cursor, t.slot_, t.gen_, nullptr, false});
  seq->cursor += child->delay + child->duration;
  seq->total = std::max(seq->total, seq->cursor);
  return *this;
}

Sequence& Sequence::Join(Tween t) {
  TweenSystem* sys = tween_.sys_;
  auto* seq = sys ? sys->Get(tween_.slot_, tween_.gen_) : nullptr;
  auto* child = sys ? sys->Get(t.slot_, t.gen_) : nullptr;
  if (!seq || !child || child == seq) return *this;
  child->inSequence = true;
  seq->items.push_back({seq->lastStart, t.slot_, t.gen_, nullptr, false});
  float end = seq->lastStart + child->delay + child->duration;
  // A joined tween shorter than the last appended one leaves cursor where it was.
  seq->cursor = std::max(seq->cursor, end);
  seq->total = std::max(seq->total, end);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* seq = tween_.sys_ ? tween_.sys_->Get(tween_.slot_, tween_.gen_) : nullptr) {
    // lastStart is untouched, so a Join after an interval still lines up with the last appended
    // tween. Raising total makes a trailing interval hold the sequence open.
    seq->cursor += std::max(0.f, seconds);
    seq->total = std::max(seq->total, seq->cursor);
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (auto* seq = tween_.sys_ ? tween_.sys_->Get(tween_.slot_, tween_.gen_) : nullptr)
    seq->items.push_back({seq->cursor, 0, 0, std::move(fn), false});
  return *this;
}

// ---- system ------------------------------------------------------------------

TweenSystem& TweenSystem::Of(World& world) {
  // The system is added to a world at first use, and later calls find the same one.
  if (TweenSystem* t = world.GetModule<TweenSystem>()) return *t;
  return world.AddModule<TweenSystem>();
}

TweenSystem& Tweens::System() { return TweenSystem::Of(World::Current()); }

TweenSystem::Data* TweenSystem::Get(std::uint32_t slot, std::uint32_t gen) {
  if (slot >= slots_.size()) return nullptr;
  Data& d = slots_[slot];
  // The generation test tells a slot's present tween from an earlier one that a stale handle still
  // names.
  return d.alive && d.gen == gen ? &d : nullptr;
}

Tween TweenSystem::Make(Kind kind, Object* target, const float* to, int n, float duration) {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Data& d = slots_[slot];
  // Taken before the record is reset below. Raising it invalidates old handles: a slot last used
  // as generation 3 comes back as 4.
  std::uint32_t gen = d.gen + 1;
  std::vector<Item> keepItems = std::move(d.items);  // keep the buffer
  d = Data{};
  d.items = std::move(keepItems);
  d.items.clear();
  d.gen = gen;
  d.alive = true;
  d.kind = kind;
  d.raw = target;
  // Without this flag, a tween that never had a target would look the same as one whose target has
  // since died.
  d.hasTarget = target != nullptr;
  d.target = target;
  // Recording the game object behind a component lets Kill(gameObject) also end the fades and
  // colour tweens of its components.
  if (auto* c = dynamic_cast<Component*>(target)) d.owner = c->gameObject();
  else d.owner = target;
  for (int i = 0; i < n; ++i) d.to[i] = to[i];
  d.duration = std::max(0.f, duration);
  return Tween(this, slot, gen);
}

Tween TweenSystem::Move(Transform* t, Vector2 to, float duration) {
  float v[2] = {to.x, to.y};
  // Transform is not an Object, so the game object serves as the target, and Read and Write reach
  // the transform through it.
  return Make(Kind::Move, t ? t->gameObject() : nullptr, v, 2, duration);
}
Tween TweenSystem::LocalMove(Transform* t, Vector2 to, float duration) {
  float v[2] = {to.x, to.y};
  return Make(Kind::LocalMove, t ? t->gameObject() : nullptr, v, 2, duration);
}
Tween TweenSystem::AnchorPos(RectTransform* r, Vector2 to, float duration) {
  return LocalMove(r ? r->transform() : nullptr, to, duration);
}
Tween TweenSystem::Scale(Transform* t, Vector2 to, float duration) {
  float v[2] = {to.x, to.y};
  return Make(Kind::Scale, t ? t->gameObject() : nullptr, v, 2, duration);
}
Tween TweenSystem::Fade(SpriteRenderer* r, float to, float duration) { return Make(Kind::FadeSprite, r, &to, 1, duration); }
Tween TweenSystem::Fade(Graphic* g, float to, float duration) { return Make(Kind::FadeGraphic, g, &to, 1, duration); }
Tween TweenSystem::Fade(CanvasGroup* g, float to, float duration) { return Make(Kind::FadeGroup, g, &to, 1, duration); }
Tween TweenSystem::Fade(WorldText* w, float to, float duration) { return Make(Kind::FadeWorldText, w, &to, 1, duration); }
Tween TweenSystem::FillAmount(Image* i, float to, float duration) { return Make(Kind::Fill, i, &to, 1, duration); }
Tween TweenSystem::ColorTo(SpriteRenderer* r, Color to, float duration) {
  float v[4] = {to.r, to.g, to.b, to.a};
  return Make(Kind::ColorSprite, r, v, 4, duration);
}
Tween TweenSystem::ColorTo(Graphic* g, Color to, float duration) {
  float v[4] = {to.r, to.g, to.b, to.a};
  return Make(Kind::ColorGraphic, g, v, 4, duration);
}
Tween TweenSystem::Value(float from, float to, float duration, std::function<void(float)> apply) {
  Tween t = Make(Kind::Value, nullptr, &to, 1, duration);
  // Looked up after Make, which may have added a slot.
  Data& d = slots_[t.slot_];
  d.from[0] = from;
  d.started = true;  // the start value is given, not read
  d.apply = std::move(apply);
  return t;
}
// With no target, a sequence cannot be found by Kill(target), only through its handle. Its length
// lies in total, not in duration.
Sequence TweenSystem::NewSequence() { return rift::Sequence(Make(Kind::Sequence, nullptr, nullptr, 0, 0.f)); }

// Fetches the start values when the tween really begins, so changes made during its delay are
// respected. The casts rely on Make having paired each kind with its target type.
void TweenSystem::Read(Data& d, float* out) const {
  switch (d.kind) {
    case Kind::Move: {
      Vector2 p = static_cast<GameObject*>(d.raw)->transform()->position();
      out[0] = p.x, out[1] = p.y;
      break;
    }
    case Kind::LocalMove: {
      Vector2 p = static_cast<GameObject*>(d.raw)->transform()->localPosition();
      out[0] = p.x, out[1] = p.y;
      break;
    }
    case Kind::Scale: {
      Vector2 s = static_cast<GameObject*>(d.raw)->transform()->localScale();
      out[0] = s.x, out[1] = s.y;
      break;
    }
    case Kind::FadeSprite: out[0] = static_cast<SpriteRenderer*>(d.raw)->alpha(); break;
    case Kind::FadeGraphic: out[0] = static_cast<Graphic*>(d.raw)->alpha(); break;
    case Kind::FadeGroup: out[0] = static_cast<CanvasGroup*>(d.raw)->alpha(); break;
    case Kind::FadeWorldText: out[0] = static_cast<WorldText*>(d.raw)->alpha(); break;
    case Kind::Fill: out[0] = static_cast<Image*>(d.raw)->fillAmount(); break;
    case Kind::ColorSprite:
    case Kind::ColorGraphic: {
      Color c = d.kind == Kind::ColorSprite ? static_cast<SpriteRenderer*>(d.raw)->color()
                                            : static_cast<Graphic*>(d.raw)->color();
      out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
      break;
    }
    case Kind::Value:
    case Kind::Sequence: break;
  }
}

void TweenSystem::Write(Data& d, float e) const {
  float v[4];
  // e may pass 1 with OutBack: from 0 to 10 at e = 1.088 writes 10.88. All four channels are
  // blended, and each kind uses only the ones it needs.
  for (int i = 0; i < 4; ++i) v[i] = d.from[i] + (d.to[i] - d.from[i]) * e;
  switch (d.kind) {
    case Kind::Move: static_cast<GameObject*>(d.raw)->transform()->position({v[0], v[1]}); break;
    case Kind::LocalMove: static_cast<GameObject*>(d.raw)->transform()->localPosition({v[0], v[1]}); break;
    case Kind::Scale: static_cast<GameObject*>(d.raw)->transform()->localScale({v[0], v[1]}); break;
    case Kind::FadeSprite: static_cast<SpriteRenderer*>(d.raw)->alpha(v[0]); break;
    case Kind::FadeGraphic: static_cast<Graphic*>(d.raw)->alpha(v[0]); break;
    case Kind::FadeGroup: static_cast<CanvasGroup*>(d.raw)->alpha(v[0]); break;
    case Kind::FadeWorldText: static_cast<WorldText*>(d.raw)->alpha(v[0]); break;
    case Kind::Fill: static_cast<Image*>(d.raw)->fillAmount(v[0]); break;
    case Kind::ColorSprite: static_cast<SpriteRenderer*>(d.raw)->color({v[0], v[1], v[2], v[3]}); break;
    case Kind::ColorGraphic: static_cast<Graphic*>(d.raw)->color({v[0], v[1], v[2], v[3]}); break;
    case Kind::Value:
      if (d.apply) d.apply(v[0]);
      break;
    case Kind::Sequence: break;
  }
}

void TweenSystem::Free(std::uint32_t slot) {
  Data& d = slots_[slot];
  d.alive = false;
  // Dropping the functions now releases what they captured instead of holding it until the slot is
  // reused.
  d.onComplete = nullptr;
  d.apply = nullptr;
  for (Item& item : d.items) item.callback = nullptr;
  free_.push_back(slot);
}

// Ends a tween and frees its slot. With complete, the goal is written and the callbacks are
// queued; without it, values stay where they are and nothing is queued.
void TweenSystem::Finish(std::uint32_t slot, bool complete) {
  Data& d = slots_[slot];
  if (!d.alive) return;
  if (complete) {
    // Jump to the end: children of a sequence first, then the tween itself.
    if (d.kind == Kind::Sequence) {
      for (std::size_t i = 0; i < slots_[slot].items.size(); ++i) {
        Item& item = slots_[slot].items[i];
        if (item.done) continue;
        // Marked before the child is finished, so an item is handled once. Items go in list order:
        // where two children drive the same value, the later one has the last word, and their
        // callbacks precede the sequence's own.
        item.done = true;
        if (item.callback) pendingCallbacks_.push_back(std::move(item.callback));
        else if (Get(item.slot, item.gen)) Finish(item.slot, true);
      }
    } else if (!d.hasTarget || d.target.get()) {
      // A tween completed during its delay has no start values yet, and Write blends from them.
      if (!d.started) Read(d, d.from);
      Write(d, 1.f);
    }
    // Queued even when the target has died and nothing was written. The slot is looked up again
    // because Write may run a Value tween's apply, which can start other tweens.
    if (slots_[slot].onComplete) pendingCallbacks_.push_back(std::move(slots_[slot].onComplete));
  } else if (d.kind == Kind::Sequence) {
    for (Item& item : d.items)
      if (!item.done && !item.callback && Get(item.slot, item.gen)) Finish(item.slot, false);
  }
  Free(slot);
}

// Moves one tween forward by dt and tells the caller whether it still runs. Killed is kept apart
// from Completed because a sequence goes on after a completed child but ends with a killed one.
TweenSystem::Step TweenSystem::Advance(std::uint32_t slot, float dt) {
  Data& d = slots_[slot];
  if (d.hasTarget && !d.target.get()) {  // the target is gone: end quietly
    Finish(slot, false);
    return Step::Killed;
  }
  // Counts from the start of the delay, not from the first write.
  d.elapsed += dt;
  if (d.kind == Kind::Sequence) {
    const float now = d.elapsed;
    bool lostChild = false;
    for (std::size_t i = 0; i < slots_[slot].items.size(); ++i) {
      Item& item = slots_[slot].items[i];
      // Items not yet due are left alone, so a child that was killed early is noticed only when
      // its start time comes.
      if (item.done || now + kSlack < item.start) continue;
      if (item.callback) {
        item.done = true;
        pendingCallbacks_.push_back(std::move(item.callback));
        continue;
      }
      Data* child = Get(item.slot, item.gen);
      if (!child) {
        // The child was ended from outside, by its handle or its target. Even if it was completed
        // that way, the sequence ends with it.
        lostChild = true;
        item.done = true;
        continue;
      }
      // Drive the child to exactly where the sequence's clock puts it.
      float childDt = std::max(0.f, (now - item.start) - child->elapsed);
      // A child starting mid-frame gets just its share: with start 1.0 and the clock moving from
      // 0.95 to 1.05, it advances by 0.05. The child's own delay is counted inside this time.
      Step step = Advance(item.slot, childDt);
      // Indexed anew, since advancing the child can run a Value tween's apply and so change
      // slots_.
      if (step != Step::Running) slots_[slot].items[i].done = true;
      if (step == Step::Killed) lostChild = true;
    }
    Data& seq = slots_[slot];
    if (lostChild) {  // a child's target died: the whole sequence ends
      Finish(slot, false);
      return Step::Killed;
    }
    if (seq.elapsed + kSlack >= seq.total) {
      // Reaching total is not enough, as a child may still be running; the sequence then waits for
      // it. An empty sequence passes both tests on its first step.
      bool allDone = std::all_of(seq.items.begin(), seq.items.end(), [](const Item& it) { return it.done; });
      if (allDone) {
        Finish(slot, true);
        return Step::Completed;
      }
    }
    return Step::Running;
  }
  if (d.elapsed + kSlack < d.delay) return Step::Running;
  if (!d.started) {
    d.started = true;
    Read(d, d.from);
  }
  // With delay 0.5, duration 2 and elapsed 1.5, t is 0.5. A zero duration gives 1 and finishes as
  // soon as the delay is over, without dividing by zero.
  float t = d.duration > 0.f ? std::max(0.f, d.elapsed - d.delay) / d.duration : 1.f;
  if (t + kSlack >= 1.f) {
    Finish(slot, true);  // writes the exact goal
    return Step::Completed;
  }
  Write(d, Evaluate(d.ease, t));
  return Step::Running;
}

void TweenSystem::OnAfterUpdate(World& world, float deltaTime) {
  const float unscaled = world.time().unscaledDeltaTime;
  // Tweens created by callbacks this frame start next frame.
  const std::size_t n = slots_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Data& d = slots_[i];
    // Children are advanced by their sequence, at the time its clock dictates.
    if (!d.alive || d.inSequence) continue;
    Advance(static_cast<std::uint32_t>(i), d.unscaled ? unscaled : deltaTime);
    // Completion callbacks run after the tween's state is settled.
    RunPendingCallbacks();
  }
}

void TweenSystem::RunPendingCallbacks() {
  // Callbacks may start or kill tweens, which may queue more callbacks.
  for (std::size_t k = 0; k < pendingCallbacks_.size(); ++k) {
    // Moved out before the call, because the callback may queue more and make the vector
    // reallocate under a function still running.
    auto fn = std::move(pendingCallbacks_[k]);
    if (fn) fn();
  }
  pendingCallbacks_.clear();
}

int TweenSystem::Kill(const Object* target, bool complete) {
  // Value tweens and sequences have a null target, so a null argument would otherwise match and
  // end them.
  if (!target) return 0;
  int killed = 0;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Data& d = slots_[i];
    // Matches the exact target or the game object that owns it. Children of sequences match too
    // and are counted one by one.
    if (!d.alive || (d.raw != target && d.owner != target)) continue;
    Finish(static_cast<std::uint32_t>(i), complete);
    ++killed;
  }
  // Run after the scan, so that callbacks starting new tweens on the same target do not get them
  // killed by this call.
  RunPendingCallbacks();
  return killed;
}

std::size_t TweenSystem::activeCount() const {
  // Includes tweens still in their delay, sequences, and the children of sequences, each counted
  // separately.
  return static_cast<std::size_t>(std::count_if(slots_.begin(), slots_.end(), [](const Data& d) { return d.alive; }));
}

}  // namespace rift
