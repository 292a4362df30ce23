#!/usr/bin/env python3
"""Summarises the runs bench/balance.sh played into one table per mode.

  balance_report.py ASSETS WORK MODE FROM TO
      reads WORK/MODE-SEED/summary.json for each seed and prints the table.
  balance_report.py --write-tier N ASSETS DATA
      writes a player record into DATA with every permanent upgrade bought
      N times (the prices and steps of ASSETS' table).
"""
import collections
import json
import os
import statistics
import sys


def percentile(values, share):
    """The nearest-rank percentile (share in 0..1) of a list of numbers."""
    if not values:
        return float("nan")
    ordered = sorted(values)
    rank = max(0, min(len(ordered) - 1, int(round(share * (len(ordered) - 1)))))
    return ordered[rank]


def boss_levels(assets, up_to=40):
    """Run level numbers (1 first) whose level has a boss wave; the levels
    cycle through the table."""
    with open(os.path.join(assets, "tables", "levels.json"), encoding="utf-8") as f:
        levels = json.load(f)["allLevels"]
    has_boss = [any(w["敌人难度"] == "boss" for w in lv["allWaveInfos"]) for lv in levels]
    return [n for n in range(1, up_to + 1) if has_boss[(n - 1) % len(levels)]]


def write_tier(tier, assets, data):
    with open(os.path.join(assets, "tables", "permanent_upgrades.json"), encoding="utf-8") as f:
        rows = {r["项目"]: r for r in json.load(f)["allItems"]}
    fields = {
        "飞机基础生命值增加n": ("PlayerBasicExtraHP", "NextHPUpgradeLevel"),
        "飞机基础攻击力增加n": ("PlayerBasicExtraATK", "NextATKUpgradeLevel"),
        "飞机基础能量增加n": ("PlayerBasicExtraEP", "NextEPUpgradeLevel"),
        "增加初始金币n": ("PlayerBasicGold", "NextGoldUpgradeLevel"),
    }
    record = {"isAgreeYinSi": False, "isShowXinShouYinD": True, "diamond": {"Value": 0}}
    for key, (bonus, level) in fields.items():
        record[bonus] = {"Value": tier * rows[key]["递增值"]}
        record[level] = {"Value": tier + 1}
    os.makedirs(data, exist_ok=True)
    with open(os.path.join(data, "PlayerData.json"), "w", encoding="utf-8") as f:
        json.dump({"PlayerData": record}, f, ensure_ascii=False)


def tier_cost(assets, tier):
    with open(os.path.join(assets, "tables", "permanent_upgrades.json"), encoding="utf-8") as f:
        rows = json.load(f)["allItems"]
    return sum(r["花费"] + r["后续升级涨价"] * (lv - 1) for r in rows for lv in range(1, tier + 1))


def read_runs(work, mode, lo, hi):
    runs = []
    for seed in range(lo, hi + 1):
        try:
            with open(os.path.join(work, f"{mode}-{seed}", "summary.json"), encoding="utf-8") as f:
                runs.append(json.load(f))
        except (OSError, ValueError):
            pass
    return runs


def spread(values, fmt="{:.0f}"):
    if not values:
        return "n/a"
    return (f"median {fmt.format(statistics.median(values))}, p10 {fmt.format(percentile(values, 0.1))}, "
            f"p90 {fmt.format(percentile(values, 0.9))}")


def mean(values):
    return statistics.mean(values) if values else 0.0


def report(assets, work, mode, lo, hi):
    runs = read_runs(work, mode, lo, hi)
    title = f"mode {mode}, seeds {lo}-{hi}: {len(runs)} runs"
    if mode.startswith("tier"):
        title += f" (permanent tier {mode[4:]}: {tier_cost(assets, int(mode[4:]))} diamonds)"
    print(title)
    if not runs:
        return
    bosses = boss_levels(assets)
    levels = [r["levels_cleared"] for r in runs]
    seconds = [r["seconds_survived"] for r in runs]
    died = [r for r in runs if r.get("died")]
    print(f"  levels cleared        mean {mean(levels):.2f}, {spread(levels)}")
    print(f"  time survived (s)     {spread(seconds)}")

    if mode != "unhurt":
        ended = collections.Counter(r["levels_cleared"] + 1 for r in died)
        # The first three bosses always, later ones where runs ended.
        shares = ", ".join(f"L{n} {100 * ended[n] / len(runs):.0f}%" for n in bosses
                           if n <= max(levels) + 1 and (n <= bosses[min(2, len(bosses) - 1)] or ended[n]))
        print(f"  runs ending on a boss {shares}")

    fights = collections.defaultdict(list)
    for r in runs:
        for fight in r.get("boss_fights", []):
            fights[fight["level"]].append(fight)
    first = bosses[0]
    killed = [f["fell"] - f["appeared"] for f in fights[first] if f["fell"] is not None]
    if any("boss_fights" in r for r in runs):
        print(f"  first boss (L{first})      killed in {100 * len(killed) / len(runs):.0f}% of runs; "
              f"fight (s) {spread(killed)}")
    else:  # summaries of a build older than the fight record
        print(f"  first boss (L{first})      not in these summaries")
    if mode == "unhurt":
        for n in sorted(fights):
            lengths = [f["fell"] - f["appeared"] for f in fights[n] if f["fell"] is not None]
            standing = sum(1 for f in fights[n] if f["fell"] is None)
            print(f"  boss of L{n:<3}          fell {len(lengths)}/{len(runs)} (run cut short in {standing}); "
                  f"fight (s) {spread(lengths)}")

    slots = ["main", "special", "wormhole", "other"]
    print("  damage dealt per run  " + ", ".join(
        f"{s} {mean([r['damage_by_slot'][s] for r in runs]):.0f}" for s in slots))
    print(f"  gold per run          earned {mean([r['gold_collected'] for r in runs]):.0f}, "
          f"spent {mean([r['gold_spent'] for r in runs]):.0f}, "
          f"unspent at the end {mean([r.get('gold_left', 0) for r in runs]):.0f}")
    bought = [len(r["upgrades_bought"]) for r in runs]
    weapons = [sum(1 for u in r["upgrades_bought"] if u["kind"] == "装备") for r in runs]
    print(f"  upgrades bought       {mean(bought):.1f} a run (weapons {mean(weapons):.2f})")

    if all("damage_taken" in r for r in runs):
        report_damage_taken(runs)
    else:  # summaries of a build older than the damage record
        print("  damage taken          not in these summaries")
    if any("killed_by" in r for r in died):
        causes = collections.Counter(
            f"{r['killed_by']['shooter']} {r['killed_by']['weapon']}".strip() for r in died if "killed_by" in r)
        top = ", ".join(f"{c} {100 * n / len(died):.0f}%" for c, n in causes.most_common(6))
        print(f"  lost to               {top}")
    print()


def report_damage_taken(runs):
    """Hit points lost in the first levels, and the share of damage from the ship's own moved bullets."""
    early = []
    for n in range(4):
        lost = [r["damage_taken"].get("by_level", [])[n:n + 1] for r in runs if r["levels_cleared"] > n]
        lost = [x[0] if x else 0 for x in lost]
        hurt = sum(1 for x in lost if x > 0)
        early.append(f"L{n + 1} {mean(lost):.0f} (hurt in {100 * hurt / max(len(lost), 1):.0f}%)")
    print("  hit points lost       " + ", ".join(early) + " of the runs that cleared it")
    taken = sum(r["damage_taken"]["total"] for r in runs)
    moved = sum(r["damage_taken"]["from_own_wormholes"] for r in runs)
    by_loadout = collections.defaultdict(lambda: [0, 0])
    for r in runs:
        wormhole = r.get("loadout", "?")
        by_loadout[wormhole][0] += r["damage_taken"]["total"]
        by_loadout[wormhole][1] += r["damage_taken"]["from_own_wormholes"]
    per = "; ".join(f"{k} {100 * v[1] / max(v[0], 1):.1f}%" for k, v in sorted(by_loadout.items()))
    print(f"  damage taken          {taken / len(runs):.0f} a run, {100 * moved / max(taken, 1):.1f}% "
          f"from bullets the ship's own wormholes moved")
    print(f"    by loadout          {per}")
    kinds = collections.Counter()
    for r in runs:
        kinds.update(r["damage_taken"].get("from_own_wormholes_by_kind", {}))
    if moved:
        print("    by wormhole kind    " + ", ".join(f"{k} {100 * v / max(taken, 1):.1f}%" for k, v in kinds.items()))


def main(argv):
    if len(argv) == 5 and argv[1] == "--write-tier":
        write_tier(int(argv[2]), argv[3], argv[4])
        return 0
    if len(argv) != 6:
        print(__doc__, file=sys.stderr)
        return 2
    report(argv[1], argv[2], argv[3], int(argv[4]), int(argv[5]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
