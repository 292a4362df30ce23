#pragma once
// The records screen, opened from home: the best run of each starting
// loadout (each with a button to watch its recording), totals of every run
// played, a plot of the levels cleared per run over the last 50 runs, the
// best run's damage by weapon slot, and the daily challenge's past days with
// the runs imported from other players beside the player's own.
//
// Touch and mouse press the buttons; the keyboard and a pad move between
// them; Escape or Backspace goes back.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/cv_controller.h"
#include "platform/object.h"

namespace rift {

class Button;
class DamagePlot;
class LevelsPlot;
class RunHistory;
class Text;
class TextTokens;
class World;

// A translated line: its term and the values of its {TOKENS}.
struct ScreenMessage {
  std::string term;
  std::vector<std::pair<std::string, std::string>> tokens;
};

class RecordsPanel : public CVcontroller {
 public:
  static constexpr int kDailyLines = 4;

  // Wired by the scene assembly: going back, watching a recording (its file
  // name in the recordings folder; a refusal is shown on the screen) and
  // importing shared recordings (the outcome is shown). A button with nothing wired is hidden.
  std::function<void()> onGoBack;
  std::function<ScreenMessage(const std::string& recording)> onWatch;
  std::function<ScreenMessage()> onImport;
  std::function<ScreenMessage()> onExport;

  // Fills every part from `history`.
  void Show(const RunHistory& history);
  // A line under the plots (an import's outcome) in the player's language.
  void Say(const ScreenMessage& message);

  struct Row {
    Handle<TextTokens> name, figures;
    Handle<Text> figuresText;
    Handle<Button> watch;
    std::string recording;
  };
  std::array<Row, 4> rows;
  Handle<TextTokens> totals;
  std::array<Handle<TextTokens>, kDailyLines> daily;
  std::array<Handle<Button>, kDailyLines> dailyWatch;
  std::array<std::string, kDailyLines> dailyRecording;
  Handle<Text> dailyNone;
  Handle<TextTokens> message;
  Handle<Button> importBtn, exportBtn, back;
  std::shared_ptr<LevelsPlot> levelsPlot;
  std::shared_ptr<DamagePlot> damagePlot;

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowDaily(const RunHistory& history);
};

// Builds the screen over whatever is shown, filled from the program's history.
RecordsPanel* OpenRecordsPanel(World& world);

}  // namespace rift
