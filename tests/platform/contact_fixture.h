#pragma once
// A headless world with trigger bodies and probes that write the contact
// events they hear into one journal as "label.Enter(other)".
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/contact_world.h"
#include "support/world_fixture.h"

namespace rift::testing {

using Journal = std::vector<std::string>;

class ContactProbe : public Component {
 public:
  ContactProbe(Journal* journal, std::string label, bool noteStays = true)
      : journal_(journal), label_(std::move(label)), noteStays_(noteStays) {}

  // Run after the event is noted.
  std::function<void(Collider2D*)> onEnter, onStay, onExit;

  void OnTriggerEnter2D(Collider2D* other) override { Note("Enter", other, onEnter); }
  void OnTriggerStay2D(Collider2D* other) override {
    if (noteStays_) Note("Stay", other, onStay);
    else if (onStay) onStay(other);
  }
  void OnTriggerExit2D(Collider2D* other) override { Note("Exit", other, onExit); }

 private:
  void Note(const char* what, Collider2D* other, const std::function<void(Collider2D*)>& then) {
    journal_->push_back(label_ + "." + what + "(" + other->gameObject()->name() + ")");
    if (then) then(other);
  }
  Journal* journal_;
  std::string label_;
  bool noteStays_;
};

class ContactTest : public WorldTest {
 protected:
  // One physics step per frame.
  void Step(int n = 1) { Frames(n, TimeState::kFixedStep); }

  GameObject* Circle(const std::string& name, Vector2 at, float radius, Transform* parent = nullptr) {
    GameObject* go = Make(name, parent);
    go->transform()->position(at);
    go->AddComponent<CircleCollider2D>(radius);
    return go;
  }
  GameObject* Box(const std::string& name, Vector2 at, Vector2 size, float degrees = 0.f) {
    GameObject* go = Make(name);
    go->transform()->position(at);
    go->transform()->eulerZ(degrees);
    go->AddComponent<BoxCollider2D>(size);
    return go;
  }
  ContactProbe* Probe(GameObject* go, bool noteStays = true) {
    return go->AddComponent<ContactProbe>(&journal, go->name(), noteStays);
  }
  // A circle with a probe labelled by its name.
  GameObject* Body(const std::string& name, Vector2 at, float radius = 0.5f, bool noteStays = true) {
    GameObject* go = Circle(name, at, radius);
    Probe(go, noteStays);
    return go;
  }
  void MoveTo(GameObject* go, Vector2 at) { go->transform()->position(at); }
  // The journal so far, then cleared.
  Journal Take() {
    Journal out = std::move(journal);
    journal.clear();
    return out;
  }
  ContactWorld& contacts() { return ContactWorld::Of(world); }

  Journal journal;
};

}  // namespace rift::testing
