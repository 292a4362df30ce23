#include "buffs/buff_system.h"

#include <algorithm>
#include <string>

#include "buffs/buff_base.h"
#include "characters/chara_base.h"
#include "frame/time_system.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"

namespace rift {

BuffSystem::~BuffSystem() {
  // The hub may outlive the root (tests end the root between cases).
  framePass_.UnRegister();
}

void BuffSystem::OnInit() {
  // The callback captures this object, which is why the destructor has to unregister it.
  if (TimeSystem* hub = TimeSystem::Instance()) framePass_ = hub->onUpdate.Add([this] { FramePass(); });
  else Log::Error("BuffSystem: no TimeSystem in the first scene; buffs will neither tick nor end");
}

std::vector<BuffSystem::Entry>& BuffSystem::Table() {
  static std::vector<Entry> allCharasBuffs;
  return allCharasBuffs;
}

// Matches by instance id, in a linear search. The pointer holds only until the table next grows or
// loses an entry.
BuffSystem::Entry* BuffSystem::Find(const CharaBase& charaBase) {
  const ObjectId id = charaBase.instanceId();
  for (Entry& e : Table())
    if (e.id == id) return &e;
  return nullptr;
}

std::vector<BuffSystem::BuffList>& BuffSystem::SpareLists() {
  static std::vector<BuffList> emptied;
  return emptied;
}

BuffSystem::Entry& BuffSystem::FindOrAdd(CharaBase& charaBase) {
  if (Entry* e = Find(charaBase)) return *e;
  std::vector<Entry>& table = Table();
  std::vector<BuffList>& spare = SpareLists();
  if (table.capacity() == 0) MakeRoomAhead();
  BuffList buffs;
  if (!spare.empty()) {
    buffs = std::move(spare.back());
    spare.pop_back();
  }
  table.push_back({charaBase.instanceId(), Handle<CharaBase>(&charaBase), std::move(buffs)});
  return table.back();
}

void BuffSystem::MakeRoomAhead() {
  Table().reserve(kEntriesAhead);
  std::vector<BuffList>& spare = SpareLists();
  spare.reserve(kEntriesAhead);
  while (spare.size() < kEntriesAhead) spare.emplace_back().reserve(kBuffsAhead);
}

// Spares stay ordered by capacity and the widest goes out first, so the lists
// that grew under stacked buffs (corrosion stacks by the dozen) serve the
// next characters instead of new, narrow ones growing again.
void BuffSystem::KeepSpare(BuffList&& list) {
  list.clear();
  std::vector<BuffList>& spare = SpareLists();
  auto at = std::upper_bound(spare.begin(), spare.end(), list.capacity(),
                             [](std::size_t c, const BuffList& l) { return c < l.capacity(); });
  spare.insert(at, std::move(list));
}

template <class Drop>
void BuffSystem::DropEntries(Drop drop) {
  std::vector<Entry>& table = Table();
  for (Entry& e : table)
    if (drop(e)) KeepSpare(std::move(e.buffs));
  std::erase_if(table, drop);
}

void BuffSystem::Add(std::shared_ptr<BuffBase> buff) {
  // The line is built in a kept buffer: hits add buffs every frame in a fight.
  logLine_.assign("添加buff:");
  if (buff) logLine_.append(buff->TypeName());
  logLine_.append(": value:");
  if (buff) AppendBuffNumber(logLine_, buff->value);
  Log::Info(logLine_);
  if (!buff) return;
  CharaBase* target = buff->charaBase.get();
  if (!target) return;  // freed before the buff reached us: nothing to act on
  Entry& entry = FindOrAdd(*target);

  if (buff->buffType == BuffBase::BuffType::同类延长时间) {
    // Stops at the first buff of the same kind and id, and only that one is tested for equality.
    // With 0.2 running first and 0.3 second, another 0.3 is compared with the 0.2 and so is
    // appended.
    auto sameKind = std::find_if(entry.buffs.begin(), entry.buffs.end(), [&](const std::shared_ptr<IBuff>& b) {
      const IBuff& mine = *b;
      const IBuff& other = *buff;
      return b->id() == buff->id() && typeid(mine) == typeid(other);
    });
    if (sameKind != entry.buffs.end() && buff->Equals(**sameKind)) {
      (*sameKind)->DeadTime(buff->DeadTime());
      // The new buff is dropped without Execute, so the bonus is not applied twice. A 5 second
      // buff added at 10 and again at 12 now ends at 17 instead of 15.
      return;
    }
  }
  // Taken before the move empties the pointer. It refers to the buff itself, not to the vector's
  // slot, so it survives the vector growing during Execute.
  BuffBase& added = *buff;
  entry.buffs.push_back(std::move(buff));
  // A buff with ticks waits for its first tick time instead; the empty list decides this, not the
  // interval.
  if (added.allIntervals().empty()) added.Execute();
}

void BuffSystem::RemoveBuff(const CharaBase& charaBase, const IBuff* buff) {
  Entry* entry = Find(charaBase);
  if (!entry || !buff) return;
  // An end time of 0 lies in the past, so the next pass runs the undo and takes the buff off.
  for (const auto& b : entry->buffs)
    if (b.get() == buff) b->DeadTime(0.f);
}

void BuffSystem::RemoveBuffWithoutTrigger(const CharaBase& charaBase, const IBuff* buff) {
  if (Entry* entry = Find(charaBase))
    std::erase_if(entry->buffs, [buff](const std::shared_ptr<IBuff>& b) { return b.get() == buff; });
}

void BuffSystem::RemoveCharaAllBuff(const CharaBase& charaBase) {
  const ObjectId id = charaBase.instanceId();
  DropEntries([id](const Entry& e) { return e.id == id; });
}

bool BuffSystem::HasBuff(const CharaBase& charaBase, const std::type_info& kind) {
  const Entry* entry = Find(charaBase);
  if (!entry) return false;
  return std::any_of(entry->buffs.begin(), entry->buffs.end(),
                     [&kind](const std::shared_ptr<IBuff>& b) {
                       const IBuff& buff = *b;
                       return typeid(buff) == kind;
                     });
}

void BuffSystem::ClearAll() {
  DropEntries([](const Entry&) { return true; });
}

const std::vector<std::shared_ptr<IBuff>>& BuffSystem::BuffsOf(const CharaBase& charaBase) {
  // One shared empty list lets the function return a reference even for a character without an
  // entry.
  static const std::vector<std::shared_ptr<IBuff>> none;
  const Entry* entry = Find(charaBase);
  return entry ? entry->buffs : none;
}

void BuffSystem::FramePass() {
  const float now = Time::time();
  // Indices, not iterators: a buff action that adds a buff must not leave
  // the walk on freed storage.
  for (std::size_t e = 0; e < Table().size(); ++e) {
    const CharaBase* chara = Table()[e].chara.get();
    if (!chara || chara->destroyed() || !chara->gameObject()->activeInHierarchy()) {
      charasToDrop_.push_back(Table()[e].id);
      continue;
    }
    WalkBuffs(e, now);
  }
  if (charasToDrop_.empty()) return;
  DropEntries([this](const Entry& entry) {
    return std::find(charasToDrop_.begin(), charasToDrop_.end(), entry.id) != charasToDrop_.end();
  });
  charasToDrop_.clear();
}

void BuffSystem::WalkBuffs(std::size_t entryIndex, float now) {
  buffsToDrop_.clear();
  // Both bounds are read afresh each round, because a buff's action can change the table or this
  // list.
  for (std::size_t i = 0; entryIndex < Table().size() && i < Table()[entryIndex].buffs.size(); ++i) {
    // Held for the call, so the buff outlives anything its action does.
    std::shared_ptr<IBuff> buff = Table()[entryIndex].buffs[i];
    IBuff::TickQueue& ticks = buff->allIntervals();
    // At most one tick per frame: ticks that fall due together spread over
    // successive frames.
    if (!ticks.empty() && now >= ticks.front()) {
      buff->Execute();
      ticks.pop_front();
    }
    // Strictly later, so a tick due exactly at the end still counts: 2 seconds every 1 second from
    // 10 ticks at 11 and 12, and the buff ends on the first frame after 12.
    if (now > buff->DeadTime()) {
      buff->RemoveBuff();
      buffsToDrop_.push_back(buff.get());
    }
  }
  if (buffsToDrop_.empty() || entryIndex >= Table().size()) return;
  // The noted pointers are only compared, never followed, so a buff already removed by an action
  // does no harm here.
  std::erase_if(Table()[entryIndex].buffs, [this](const std::shared_ptr<IBuff>& b) {
    return std::find(buffsToDrop_.begin(), buffsToDrop_.end(), b.get()) != buffsToDrop_.end();
  });
}

}  // namespace rift
