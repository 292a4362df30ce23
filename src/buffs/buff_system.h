#pragma once
// Timed effects on characters. One table for the whole program maps each
// character to its live buffs in the order they were added; the frame pass,
// driven by the update hub, runs due ticks and ends expired buffs.
//
// Stacking: a buff of kind 同类延长时间 that equals the first running buff of
// its kind and id (same duration, interval and value) only moves that
// buff's end time; otherwise, and always for 同类单独处理, it runs on its own.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/architecture.h"
#include "platform/event.h"
#include "platform/object.h"

namespace rift {

class BuffBase;
class CharaBase;
class IBuff;

class BuffSystem : public AbstractSystem {
 public:
  ~BuffSystem() override;

  // Logs the buff, then refreshes an equal running buff or appends this one;
  // a buff without ticks is executed at once.
  void Add(std::shared_ptr<BuffBase> buff);
  // Ends the buff with its undo action at the next frame pass.
  void RemoveBuff(const CharaBase& charaBase, const IBuff* buff);
  // Takes the buff off at once, without its undo action.
  void RemoveBuffWithoutTrigger(const CharaBase& charaBase, const IBuff* buff);
  // Forgets every buff of the character, without undo actions.
  void RemoveCharaAllBuff(const CharaBase& charaBase);

  // Whether the character carries a buff of exactly this kind (a subclass
  // does not count).
  template <class T>
  static bool HasBuff(const CharaBase& charaBase) {
    return HasBuff(charaBase, typeid(T));
  }
  static bool HasBuff(const CharaBase& charaBase, const std::type_info& kind);
  // Empties the table, without undo actions.
  static void ClearAll();

  // The character's live buffs, in the order added (empty without an entry).
  static const std::vector<std::shared_ptr<IBuff>>& BuffsOf(const CharaBase& charaBase);

  // Once per frame: due ticks, then expiries; characters that are gone or
  // inactive lose their entry without undo actions.
  void FramePass();

 protected:
  void OnInit() override;

 private:
  using BuffList = std::vector<std::shared_ptr<IBuff>>;
  struct Entry {
    ObjectId id;
    Handle<CharaBase> chara;
    BuffList buffs;
  };
  // Room made ahead, so the characters of a fight and their buffs reuse
  // storage: a character gone leaves its emptied list for the next one.
  // Corrosion stacks each hit on its own, and a quick corrosion cannon keeps
  // over a hundred stacks on one target.
  static constexpr std::size_t kEntriesAhead = 128;
  static constexpr std::size_t kBuffsAhead = 128;
  static std::vector<Entry>& Table();
  static std::vector<BuffList>& SpareLists();
  static void MakeRoomAhead();
  static void KeepSpare(BuffList&& list);
  template <class Drop>
  static void DropEntries(Drop drop);
  static Entry* Find(const CharaBase& charaBase);
  static Entry& FindOrAdd(CharaBase& charaBase);
  void WalkBuffs(std::size_t entryIndex, float now);

  EventToken framePass_;
  // Scratch lists of the frame pass, kept so a pass allocates nothing.
  std::vector<ObjectId> charasToDrop_;
  std::vector<const IBuff*> buffsToDrop_;
  std::string logLine_;
};

}  // namespace rift
