#!/usr/bin/env python3
"""What the main weapons deliver against what the weapon table promises.

Plays 120 s of firing at a target that is always in reach, frame by frame
at 60 frames a second, for every main weapon of the table, under the
game's energy rules (recovery, the pause after a drop and the line below
which a drop does not pause, a shot needing more energy than its cost), for
two players: one who holds the trigger all the time, and one who fires in
bursts (fires until the bar cannot pay for a shot, then lets go until it is
back to 70 %). Prints each weapon's table figure (bullets x damage factor /
cooldown), what each player delivers, and the share.
  bench/weapon_dps.py [ASSETS] [--speed 9] [--delay 2] [--max 100] [--floor 0.25]
(--floor 0 pauses recovery at every drop.)
"""
import argparse
import json
import os

FPS = 60
SECONDS = 120.0
NO_PAUSE_BELOW = 0.25  # PlayerEnerySystem::kNoPauseBelow


def simulate(row, speed, delay, max_ep, bursts, no_pause_below=NO_PAUSE_BELOW):
    dt = 1.0 / FPS
    ep, last, paused_until = float(max_ep), float(max_ep), -1.0
    ready_at, now, dealt = 0.0, 0.0, 0.0
    holding = True
    cost = int(row["能量消耗"])
    per_shot = row["子弹数"] * row["伤害攻击力系数"]
    while now < SECONDS:
        if bursts:
            if ep <= cost:
                holding = False
            elif ep >= 0.7 * max_ep:
                holding = True
        if holding and now >= ready_at and ep > cost:
            ep -= cost
            dealt += per_shot
            ready_at = now + row["输入冷却"]
        if ep < last:  # the energy system sees the drop
            if ep < no_pause_below * max_ep:
                paused_until = -1.0
            else:
                paused_until = now + delay
        last = ep
        now += dt
        if now >= paused_until and ep < max_ep:
            ep = min(max_ep, ep + speed * dt)
        last = ep
    return dealt / SECONDS


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    ap = argparse.ArgumentParser()
    ap.add_argument("assets", nargs="?", default=root)
    ap.add_argument("--speed", type=float, default=9.0)
    ap.add_argument("--delay", type=float, default=2.0)
    ap.add_argument("--max", type=int, default=100)
    ap.add_argument("--floor", type=float, default=NO_PAUSE_BELOW)
    a = ap.parse_args()
    with open(os.path.join(a.assets, "tables", "weapons.json"), encoding="utf-8") as f:
        rows = json.load(f)["allWeaponCfgs"]
    print(f"{'weapon':<8} {'cost':>4} {'table':>6} {'held':>6} {'share':>6} {'bursts':>6} {'share':>6}")
    for row in rows:
        if row["装备种类"] != "主武器" or row["备注"]:
            continue
        table = row["子弹数"] * row["伤害攻击力系数"] / row["输入冷却"]
        held = simulate(row, a.speed, a.delay, a.max, False, a.floor)
        burst = simulate(row, a.speed, a.delay, a.max, True, a.floor)
        print(f"{row['武器类型']:<6} {int(row['能量消耗']):>6} {table:>6.1f} {held:>6.1f} {100 * held / table:>5.0f}% "
              f"{burst:>6.1f} {100 * burst / table:>5.0f}%")


if __name__ == "__main__":
    main()
