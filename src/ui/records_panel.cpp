/*
 * Builds the records screen and fills it from a RunHistory. OpenRecordsPanel creates the widgets
 * without real positions, wires the buttons and hands ScreenLayout three arrangements to choose
 * from. Start then calls Show, which writes the totals, the best runs, the plots and the daily
 * lines, and keeps the recording behind each line for its watch button. That button passes the
 * recording to onWatch, and what onWatch, onImport or onExport answers is displayed by Say. Show
 * hides buttons whose callback is empty, so the opener has to set the callbacks before Start runs,
 * or call Show again.
 */
#include "ui/records_panel.h"

#include "history/run_history.h"
#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/input.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_screen.h"
#include "platform/world.h"
#include "progression/screen_layout.h"
#include "ui/records_plots.h"
#include "ui/screen_kit.h"

namespace rift {
namespace {

constexpr int kRecordsLayer = 35;  // over home, under settings

// A box whose top centre sits `y` below its parent's top edge, `x` off centre.
void At(RectTransform* r, float x, float y, float w, float h) {
  // Callers measure y downwards from the top edge, while the anchored position grows upwards,
  // hence the sign: y = 14 becomes -14. A missing widget is skipped.
  if (r) r->Place({0.5f, 1.f}, {0.5f, 1.f}, {x, -y}, {w, h});
}
template <class Widget>
void At(Widget* widget, float x, float y, float w, float h) {
  // A RectTransform pointer prefers the plain overload above to this template, so the call ends
  // there instead of recursing.
  if (widget) At(widget->gameObject()->template GetComponent<RectTransform>(), x, y, w, h);
}
template <class Widget>
void At(const Handle<Widget>& widget, float x, float y, float w, float h) {
  At(widget.get(), x, y, w, h);
}

Text* TextOf(TextTokens* tokens) { return tokens ? tokens->gameObject()->GetComponent<Text>() : nullptr; }

// Adds one unwrapped line of text with tokens. The zero offset and the 100 by 40 box are
// placeholders until an arrangement places the line.
TextTokens* Line(Transform* parent, const std::string& name, const std::string& term, float font,
                 Color color = ui::DefaultTheme().text, TextAlign align = TextAlign::Left) {
  TextTokens* t = screens::AddTokenTerm(parent, name, term, 0.f, {100.f, 40.f}, font, color, align);
  TextOf(t)->wrap(false);
  return t;
}

std::string Figure(long long v) { return std::to_string(v); }

}  // namespace

void RecordsPanel::Start() { Show(RunHistory::Current()); }

void RecordsPanel::Update() {
  // Escape comes through the screen's back event.
  if (Input::GetKeyDown(KeyCode::Backspace))
    if (Button* b = back.get()) b->onClick.Raise();
}

void RecordsPanel::Show(const RunHistory& history) {
  const RunHistory::Totals& t = history.totals();
  if (TextTokens* tok = totals.get()) {
    tok->Set("RUNS", Figure(t.runs));
    tok->Set("TIME", ClockText(t.seconds));
    tok->Set("KILLS", Figure(t.kills));
  }
  const auto best = history.BestPerLoadout();
  for (int i = 0; i < 4; ++i) {
    Row& row = rows[i];
    if (TextTokens* n = row.name.get()) n->Set("N", std::to_string(i + 1));
    const auto& run = best[static_cast<std::size_t>(i)];
    // Cleared when the loadout has no run, so that a second Show cannot leave an older recording
    // behind the watch button.
    row.recording = run ? run->recording : std::string();
    if (TextTokens* f = row.figures.get()) {
      f->gameObject()->GetComponent<LocalizedText>()->term(run ? "records.row" : "records.none");
      if (run) {
        f->Set("LEVELS", std::to_string(run->levelsCleared));
        f->Set("TIME", ClockText(run->seconds));
        f->Set("KILLS", std::to_string(run->kills));
      }
    }
    if (Button* w = row.watch.get()) w->gameObject()->SetActive(onWatch && !row.recording.empty());
  }
  std::vector<int> levels;
  for (const RunEntry& e : history.Last(LevelsPlot::kRuns)) levels.push_back(e.levelsCleared);
  if (levelsPlot) levelsPlot->Show(levels);
  const auto top = history.Best();
  // With no best run the plot is given four zeros, which replaces whatever an earlier Show drew.
  if (damagePlot) damagePlot->Show(top ? top->damageBySlot : std::array<long long, 4>{});
  ShowDaily(history);
  if (Button* b = importBtn.get()) b->gameObject()->SetActive(static_cast<bool>(onImport));
  if (Button* b = exportBtn.get()) b->gameObject()->SetActive(static_cast<bool>(onExport));
}

// Gathers the daily runs into one list, then deals it out to a fixed set of lines. The list holds
// pointers into the history's own entries, so the history must not change until the lines are
// written.
void RecordsPanel::ShowDaily(const RunHistory& history) {
  // The latest days first; on each, the player's scored run, then the
  // imported runs of that day.
  std::vector<std::pair<const RunEntry*, bool>> lines;  // entry, the player's own
  for (const std::string& day : history.DailyDays()) {
    // The player's own runs must be scored to be listed, which leaves practice tries out; an
    // imported run needs only to be a daily one of that day.
    for (const RunEntry& e : history.runs())
      if (e.daily && e.scored && e.date == day) lines.push_back({&e, true});
    for (const RunEntry& e : history.imported())
      if (e.daily && e.date == day) lines.push_back({&e, false});
  }
  // Entries past kDailyLines are dropped, and as the list starts with the latest day it is the
  // older days that lose their place.
  for (int i = 0; i < kDailyLines; ++i) {
    TextTokens* line = daily[static_cast<std::size_t>(i)].get();
    if (!line) continue;
    const bool used = i < static_cast<int>(lines.size());
    line->gameObject()->SetActive(used);
    // `used` has to be tested first: for a line past the end of the list, indexing `lines` would
    // be out of bounds.
    if (Button* w = dailyWatch[static_cast<std::size_t>(i)].get())
      w->gameObject()->SetActive(used && onWatch && !lines[static_cast<std::size_t>(i)].first->recording.empty());
    if (!used) continue;
    const RunEntry& e = *lines[static_cast<std::size_t>(i)].first;
    const bool own = lines[static_cast<std::size_t>(i)].second;
    // The watch button looks this up by line number when pressed, because a later Show can put
    // another run on the same line.
    dailyRecording[static_cast<std::size_t>(i)] = e.recording;
    line->gameObject()->GetComponent<LocalizedText>()->term(own ? "records.daily_row" : "records.daily_other");
    line->Set("DAY", e.date);
    line->Set("PLAYER", e.player.empty() ? "?" : e.player);
    line->Set("LEVELS", std::to_string(e.levelsCleared));
    line->Set("TIME", ClockText(e.seconds));
  }
  if (Text* none = dailyNone.get()) none->gameObject()->SetActive(lines.empty());
}

// Shows an answer on the message line. The tokens are filled in before the term that uses them is
// set, and an empty term hides the line, which is how an old message is cleared.
void RecordsPanel::Say(const ScreenMessage& m) {
  TextTokens* line = message.get();
  if (!line) return;
  for (const auto& [name, value] : m.tokens) line->Set(name, value);
  line->gameObject()->GetComponent<LocalizedText>()->term(m.term);
  line->gameObject()->SetActive(!m.term.empty());
}

RecordsPanel* OpenRecordsPanel(World& world) {
  screens::Layer layer = screens::CreateLayer(world, "RecordsPanel", kRecordsLayer);
  Transform* root = layer.root();
  screens::AddShade(root, 1.f);
  // Centred in the safe area, clear of a notch and a home bar.
  Image* card = screens::AddPanel(layer.safe, "Card", {1840.f, 1010.f});
  Transform* c = card->transform();
  auto* panel = layer.canvas->gameObject()->AddComponent<RecordsPanel>();
  const ui::Theme& theme = ui::DefaultTheme();

  Text* title = screens::AddTerm(c, "Title", "records.title", 0.f, {600.f, 80.f}, 56.f, screens::kTitleColor);
  panel->totals = Line(c, "Totals", "records.totals", 30.f, theme.mutedText, TextAlign::Center);
  Text* bestHeader = screens::AddTerm(c, "BestHeader", "records.best", 0.f, {600.f, 50.f}, 34.f, theme.text,
                                      TextAlign::Left);
  // The buttons capture a handle instead of the pointer, since going back destroys the panel's
  // object; a callback that runs later finds null and does nothing.
  Handle<RecordsPanel> self(panel);
  for (int i = 0; i < 4; ++i) {
    RecordsPanel::Row& row = panel->rows[i];
    const std::string n = std::to_string(i);
    row.name = Line(c, "Loadout" + n, "records.loadout", 30.f, screens::kTitleColor);
    row.figures = Line(c, "Best" + n, "records.none", 30.f);
    row.watch = screens::AddButton(c, "Watch" + n, "records.watch", 0.f, [self, i] {
      RecordsPanel* p = self.get();
      if (p && p->onWatch && !p->rows[i].recording.empty()) p->Say(p->onWatch(p->rows[i].recording));
    });
    screens::ButtonLabel(row.watch.get())->fontSize(34.f);
  }
  panel->levelsPlot = std::make_shared<LevelsPlot>(c, "LevelsPlot");
  panel->damagePlot = std::make_shared<DamagePlot>(c, "DamagePlot");
  Text* dailyHeader = screens::AddTerm(c, "DailyHeader", "records.daily", 0.f, {600.f, 50.f}, 34.f, theme.text,
                                       TextAlign::Left);
  auto watchDaily = [self](int i) {
    return [self, i] {
      RecordsPanel* p = self.get();
      // One arm is a stored string and the other a temporary, so the result is a copy that the
      // reference keeps alive. The text passed to onWatch therefore does not change if the panel's
      // lines are refilled meanwhile.
      const std::string& recording = p ? p->dailyRecording[static_cast<std::size_t>(i)] : std::string();
      if (p && p->onWatch && !recording.empty()) p->Say(p->onWatch(recording));
    };
  };
  for (int i = 0; i < RecordsPanel::kDailyLines; ++i) {
    const auto at = static_cast<std::size_t>(i);
    panel->daily[at] = Line(c, "Day" + std::to_string(i), "records.daily_row", 28.f);
    panel->dailyWatch[at] = screens::AddButton(c, "WatchDay" + std::to_string(i), "records.watch", 0.f, watchDaily(i));
    screens::ButtonLabel(panel->dailyWatch[at].get())->fontSize(30.f);
    screens::MakeSecondary(panel->dailyWatch[at].get());
  }
  panel->dailyNone = screens::AddTerm(c, "DailyNone", "records.daily_none", 0.f, {600.f, 44.f}, 28.f,
                                      theme.mutedText, TextAlign::Left);
  panel->message = Line(c, "Message", "records.import", 28.f, {1.f, 0.85f, 0.5f, 1.f}, TextAlign::Center);
  TextOf(panel->message.get())->wrap(true);
  panel->message->gameObject()->SetActive(false);
  panel->importBtn = screens::AddButton(c, "Import", "records.import", 0.f, [self] {
    RecordsPanel* p = self.get();
    if (!p || !p->onImport) return;
    p->Say(p->onImport());
    // Show reads the history again so that newly imported runs appear at once. It does not touch
    // the message line, so the answer just given stays visible.
    p->Show(RunHistory::Current());
  });
  screens::MakeSecondary(panel->importBtn.get());
  panel->exportBtn = screens::AddButton(c, "Export", "records.export", 0.f, [self] {
    if (RecordsPanel* p = self.get(); p && p->onExport) p->Say(p->onExport());
  });
  screens::MakeSecondary(panel->exportBtn.get());
  panel->back = screens::AddButton(c, "Back", "records.back", 0.f, [self] {
    if (RecordsPanel* p = self.get(); p && p->onGoBack) p->onGoBack();
  });
  layer.screen->onBack.Add([self] {
    if (RecordsPanel* p = self.get(); p && p->back) p->back->onClick.Raise();
  });

  // Upright, one column down the safe height (a 700-unit-wide canvas, 1.8
  // units a point on a 390-point phone): every button 80 units tall (44.6
  // points) and 15 units (8.4 points) from the next, all type at least 26
  // units (14.5 points).
  auto arrangeUpright = [=] {
    const float colW = 620.f, left = -colW / 2.f;
    constexpr float kTarget = 80.f, kPitch = kTarget + 15.f, kType = 26.f, kHeader = 32.f;
    card->rectTransform()->sizeDelta({660.f, 1354.f});
    // Running total of the heights so far. The best rows start at 114, the levels plot at 483, the
    // daily header at 858 and the bottom buttons at 1272, ending at 1352 in a card of 1354; a
    // taller part needs its space taken from another.
    float y = 0.f;  // down the card, each part below the last
    At(title, 0.f, y, colW, 46.f);
    title->fontSize(40.f);
    y += 46.f;
    At(panel->totals, 0.f, y, colW, kHeader);
    TextOf(panel->totals.get())->fontSize(kType);
    y += kHeader + 2.f;
    At(bestHeader, 0.f, y, colW, kHeader);
    y += kHeader + 2.f;
    // The figures get what the name and button leave, less two gaps of 10: 620 - 150 - 170 - 20 =
    // 280. From the left edge at -310, the name ends at -160, the figures span -150 to 130 and the
    // button 140 to 310.
    const float nameW = 150.f, watchW = 170.f, figW = colW - nameW - watchW - 20.f;
    for (int i = 0; i < 4; ++i) {
      const RecordsPanel::Row& row = panel->rows[i];
      const float at = y + kPitch * static_cast<float>(i);
      At(row.name, left + nameW / 2.f, at + 10.f, nameW, 64.f);
      At(row.figures, left + nameW + 10.f + figW / 2.f, at + 10.f, figW, 64.f);
      TextOf(row.figures.get())->fontSize(kType);
      TextOf(row.name.get())->fontSize(kType);
      At(row.watch, colW / 2.f - watchW / 2.f, at, watchW, kTarget);
    }
    // Four rows have three steps between them, so the last one adds its button height rather than
    // a full pitch: 285 + 80 + 4 = 369.
    y += 3.f * kPitch + kTarget + 4.f;
    panel->levelsPlot->Place({0.f, -y}, {colW, 130.f});
    panel->levelsPlot->axisLabel()->fontSize(kType);
    y += 130.f;
    // What an import or a watch answered, between the plots.
    At(panel->message, 0.f, y, colW, 30.f);
    TextOf(panel->message.get())->fontSize(kType);
    y += 30.f;
    panel->damagePlot->Place({0.f, -y}, {colW, 215.f});
    y += 215.f;
    const float dayWatchW = 150.f;
    At(dailyHeader, 0.f, y, colW, kHeader);
    y += kHeader + 2.f;
    for (int i = 0; i < RecordsPanel::kDailyLines; ++i) {
      const auto at = static_cast<std::size_t>(i);
      const float line = y + kPitch * static_cast<float>(i);
      At(panel->daily[at], -dayWatchW / 2.f - 6.f, line, colW - dayWatchW - 12.f, kTarget);
      TextOf(panel->daily[at].get())->fontSize(kType);
      At(panel->dailyWatch[at], colW / 2.f - dayWatchW / 2.f, line, dayWatchW, kTarget);
    }
    // Shares its place with the first daily line. ShowDaily shows this text only when there are no
    // lines, so the two do not overlap.
    At(panel->dailyNone, 0.f, y, colW, 44.f);
    panel->dailyNone->fontSize(kType);
    // The advance is written out for four lines, while the loop above follows kDailyLines; change
    // the two together, or the buttons below will overlap the list or leave a hole.
    y += 3.f * kPitch + kTarget + 15.f;
    const float buttonW = 196.f;
    At(panel->importBtn, -buttonW - 16.f, y, buttonW, kTarget);
    At(panel->exportBtn, 0.f, y, buttonW, kTarget);
    At(panel->back, buttonW + 16.f, y, buttonW, kTarget);
    for (Button* b : {panel->importBtn.get(), panel->exportBtn.get(), panel->back.get()})
      screens::ButtonLabel(b)->fontSize(kType);
  };
  // A wide window sets the lists on the left and the plots on the right.
  auto arrangeWide = [=] {
    // The columns are given by their centres: the left one spans -870 to -30 and the right one 30
    // to 870, inside a card reaching 920 either way.
    const float colW = 840.f, lx = -450.f, rx = 450.f;
    card->rectTransform()->sizeDelta({1840.f, 1010.f});
    At(title, lx, 14.f, colW, 76.f);
    title->fontSize(56.f);
    At(panel->totals, lx, 92.f, colW, 48.f);
    TextOf(panel->totals.get())->fontSize(30.f);
    At(bestHeader, lx, 150.f, colW, 50.f);
    const float rowTop = 205.f, rowStep = 100.f, watchW = 200.f, nameW = 200.f;
    for (int i = 0; i < 4; ++i) {
      const RecordsPanel::Row& row = panel->rows[i];
      const float y = rowTop + rowStep * static_cast<float>(i);
      const float left = lx - colW / 2.f;
      At(row.name, left + nameW / 2.f, y + 10.f, nameW, 64.f);
      const float figW = colW - nameW - watchW - 20.f;
      At(row.figures, left + nameW + 10.f + figW / 2.f, y + 10.f, figW, 64.f);
      TextOf(row.figures.get())->fontSize(30.f);
      TextOf(row.name.get())->fontSize(30.f);
      At(row.watch, lx + colW / 2.f - watchW / 2.f, y, watchW, 84.f);
    }
    // Place takes the position as it is, without At's change of sign, so the offsets are negative
    // here. Down the right column the plots span 20 to 440 and 460 to 790, the message 800 to 876
    // and the buttons 885 to 985.
    panel->levelsPlot->Place({rx, -20.f}, {colW, 420.f});
    panel->levelsPlot->axisLabel()->fontSize(24.f);
    panel->damagePlot->Place({rx, -460.f}, {colW, 330.f});
    const float dailyTop = 610.f, lineStep = 62.f, dayWatchW = 180.f;
    At(dailyHeader, lx, dailyTop, colW, 50.f);
    for (int i = 0; i < RecordsPanel::kDailyLines; ++i) {
      const auto at = static_cast<std::size_t>(i);
      const float y = dailyTop + 52.f + lineStep * static_cast<float>(i);
      At(panel->daily[at], lx - dayWatchW / 2.f - 6.f, y, colW - dayWatchW - 12.f, 54.f);
      TextOf(panel->daily[at].get())->fontSize(28.f);
      At(panel->dailyWatch[at], lx + colW / 2.f - dayWatchW / 2.f, y, dayWatchW, 54.f);
    }
    At(panel->dailyNone, lx, dailyTop + 52.f, colW, 44.f);
    panel->dailyNone->fontSize(28.f);
    At(panel->message, rx, 800.f, colW, 76.f);
    TextOf(panel->message.get())->fontSize(26.f);
    const float buttonsTop = 885.f, buttonW = 270.f, buttonH = 100.f;
    At(panel->importBtn, rx - buttonW - 14.f, buttonsTop, buttonW, buttonH);
    At(panel->exportBtn, rx, buttonsTop, buttonW, buttonH);
    At(panel->back, rx + buttonW + 14.f, buttonsTop, buttonW, buttonH);
    for (Button* b : {panel->importBtn.get(), panel->exportBtn.get(), panel->back.get()})
      screens::ButtonLabel(b)->fontSize(36.f);
  };
  // A phone held sideways (a canvas 920 units tall, 2.4 units a point):
  // three columns, the best runs, the daily runs, then the plots over the
  // buttons; every button 108 units tall (46 points), 22 (9 points) apart.
  auto arrangeSideways = [=] {
    constexpr float kColW = 560.f, kTarget = 108.f, kPitch = kTarget + 22.f, kType = 33.f;
    constexpr float kColumns[3] = {-590.f, 0.f, 590.f};
    card->rectTransform()->sizeDelta({1760.f, 770.f});
    At(title, kColumns[0], 10.f, kColW, 60.f);
    title->fontSize(48.f);
    At(panel->totals, kColumns[0], 72.f, kColW, 40.f);
    TextOf(panel->totals.get())->fontSize(kType);
    At(bestHeader, kColumns[0], 116.f, kColW, 40.f);
    At(dailyHeader, kColumns[1], 116.f, kColW, 40.f);
    // A line's two texts stand one over the other, left of its button.
    constexpr float watchW = 170.f, textW = kColW - watchW - 16.f;
    // Lays out one entry in a column. With an upper text the two boxes take 52 units each, from y
    // + 2 to y + 106, beside a button of 108. Without one, as for the daily lines, the lower text
    // gets the whole height. `upper` may be null, but `lower` is dereferenced and may not.
    auto line = [&](float x, float y, TextTokens* upper, TextTokens* lower, Button* watch) {
      const float textX = x - kColW / 2.f + textW / 2.f;
      if (upper) {
        At(upper, textX, y + 2.f, textW, 52.f);
        TextOf(upper)->fontSize(kType);
      }
      At(lower, textX, upper ? y + 54.f : y + 2.f, textW, upper ? 52.f : kTarget - 4.f);
      TextOf(lower)->fontSize(kType);
      At(watch, x + kColW / 2.f - watchW / 2.f, y, watchW, kTarget);
    };
    for (int i = 0; i < 4; ++i) {
      const RecordsPanel::Row& row = panel->rows[i];
      line(kColumns[0], 160.f + kPitch * static_cast<float>(i), row.name.get(), row.figures.get(), row.watch.get());
    }
    for (int i = 0; i < RecordsPanel::kDailyLines; ++i) {
      const auto at = static_cast<std::size_t>(i);
      line(kColumns[1], 160.f + kPitch * static_cast<float>(i), nullptr, panel->daily[at].get(),
           panel->dailyWatch[at].get());
    }
    At(panel->dailyNone, kColumns[1], 160.f, kColW, 44.f);
    panel->dailyNone->fontSize(kType);
    panel->levelsPlot->Place({kColumns[2], -10.f}, {kColW, 300.f});
    panel->levelsPlot->axisLabel()->fontSize(kType);
    panel->damagePlot->Place({kColumns[2], -320.f}, {kColW, 280.f});
    At(panel->message, kColumns[2], 606.f, kColW, 40.f);
    TextOf(panel->message.get())->fontSize(kType);
    const float buttonW = 172.f;
    // Three buttons of 172 and two gaps of 22 add up to 560, exactly the column's width.
    At(panel->importBtn, kColumns[2] - buttonW - 22.f, 652.f, buttonW, kTarget);
    At(panel->exportBtn, kColumns[2], 652.f, buttonW, kTarget);
    At(panel->back, kColumns[2] + buttonW + 22.f, 652.f, buttonW, kTarget);
    for (Button* b : {panel->importBtn.get(), panel->exportBtn.get(), panel->back.get()})
      screens::ButtonLabel(b)->fontSize(30.f);
  };
  auto* layout = layer.canvas->gameObject()->AddComponent<ScreenLayout>(layer.canvas, nullptr, true);
  // An arrangement can follow any other when the window turns, so whatever box or font size one of
  // them sets, the others must set too, or the old value remains. The closures hold plain pointers
  // to the panel and its widgets, so these must not be destroyed while the layout can still run.
  layout->arrange([=](bool portrait) {
    if (portrait) arrangeUpright();
    else if (layout->sidewaysPhone()) arrangeSideways();
    else arrangeWide();
  });
  // A default that the opener may replace, as the back button reads onGoBack when it is pressed.
  // It destroys the canvas object, and with it the whole screen.
  panel->onGoBack = [target = Handle<GameObject>(layer.canvas->gameObject())] {
    if (GameObject* g = target.get()) g->world().Destroy(g);
  };
  return panel;
}

}  // namespace rift
