#pragma once
// What the damage formula asks of the timed effects on a character: is it
// corroded (腐蚀, FuShi) or slowed right now. The buffs live a floor above the
// characters, so the shell plugs their answers in at start-up; with nothing
// plugged in, no character is either.
namespace rift {

class CharaBase;

struct CharaStatusProbe {
  using Question = bool (*)(const CharaBase&);
  Question isCorroded = nullptr;
  Question isSlowed = nullptr;

  bool IsCorroded(const CharaBase& c) const { return isCorroded && isCorroded(c); }
  bool IsSlowed(const CharaBase& c) const { return isSlowed && isSlowed(c); }
};

CharaStatusProbe& CharaStatus();

}  // namespace rift
