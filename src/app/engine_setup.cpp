#include "app/engine_setup.h"

#include <cstdlib>
#include <string>

#include "combat/player_controls.h"
#include "combat/player_settings.h"
#include "platform/haptics.h"
#include "platform/ads/rewarded_ads.h"
#include "platform/audio/audio_kit.h"
#include "platform/backend.h"
#include "platform/i18n/localization.h"
#include "platform/render/render_system.h"
#include "platform/save_store.h"
#include "platform/settings/input_bindings.h"
#include "platform/settings/user_settings.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_system.h"
#include "platform/window_mode.h"
#include "platform/world.h"
#include "ui/access_settings.h"

namespace rift {
namespace {
constexpr const char* kLanguageKey = "language";

// The player's system language: the first locale variable set, as POSIX
// reads them.
std::string SystemLanguage() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return LanguageOfLocale(v);
  }
  return LanguageOfLocale("");
}
}  // namespace

EngineServices::EngineServices() = default;

EngineServices::~EngineServices() {
  Haptics::Use(nullptr);
  languageWatch.UnRegister();
  if (UserSettings::Active() == settings.get()) UserSettings::Activate(nullptr);
  if (InputBindings::Active() == bindings.get()) InputBindings::Activate(nullptr);
  if (settings) settings->Save();
}

void InstallEngineServices(World& world, Backend& backend, EngineServices& services, bool draw) {
  services.settings = std::make_unique<UserSettings>(SaveStore::HasCurrent() ? &SaveStore::Current() : nullptr);
  UserSettings::Activate(services.settings.get());
  services.bindings =
      std::make_unique<InputBindings>(ShipBindingDefaults(), SaveStore::HasCurrent() ? &SaveStore::Current() : nullptr);
  InputBindings::Activate(services.bindings.get());
  // The stored switch for the view's shake on hits (on unless turned off).
  PlayerSettings::Current().screenShake = services.settings->GetFloat(PlayerSettings::kScreenShakeKey, 1.f) != 0.f;
  ApplyAccessSettings(*services.settings, world.input());
  // A window opens full screen when the player chose so last time.
  if (draw) WindowMode::fullscreen(services.settings->GetFloat(WindowMode::kSettingKey, 0.f) != 0.f);
  RenderSystem* render = draw ? &world.AddModule<RenderSystem>(services.drawList) : nullptr;
  world.AddModule<UiSystem>(render);
  TweenSystem::Of(world);
  RewardedAds::Of(world);
  world.AddModule<AudioKit>(backend.audio(), services.settings.get());
  Haptics::Use([&backend](float strength, int ms) { backend.Vibrate(strength, ms); });

  Localization& l10n = Localization::Instance();
  l10n.EnsureLoaded();
  l10n.CurrentLanguage(services.settings->GetString(kLanguageKey, SystemLanguage()));
  UserSettings* settings = services.settings.get();
  services.languageWatch = l10n.onLanguageChanged.Add([settings, &l10n] { settings->SetString(kLanguageKey, l10n.CurrentLanguage()); });
  // --lang: the player's choice on the command line, kept like one made in
  // the settings screen.
  if (!services.language.empty()) l10n.CurrentLanguage(services.language);
}

}  // namespace rift
