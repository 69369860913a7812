/*
 * Fills the settings panel from the saved values and writes each change back to the same store, so
 * there is no confirm step and nothing to undo. The constructor loads the layout, and bind
 * connects its controls: two volumes, two switches, the language choice and the account buttons.
 * Each control first takes its stored value and only then gets its handler. Links to other panels
 * go through routes(), while logging out goes to the channel manager or the platform and ends in
 * an event.
 */
#include "account/menu/SettingLayer.h"

#include "common/Routes.h"
#include "common/config/AppConfig.h"
#include "common/config/SaveDataManger.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Switch.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"

using namespace engine;

namespace {

constexpr int kChinese = 1;
constexpr int kEnglish = 2;
/// A volume is saved once it has moved by more than this, so that a drag does not write at every step.
constexpr int kDeadZone = 3;

// Describes one volume by its layout names and by the pair of SaveDataManger methods that read and
// write it, so that bindVolume serves both volumes with the same code.
struct Volume {
    std::string_view slider;
    std::string_view muteHandler;
    std::string_view fullHandler;
    int (SaveDataManger::*get)() const;
    void (SaveDataManger::*save)(int);
};

constexpr Volume kMusic{"_soundBg", "NoSound", "MaxSound", &SaveDataManger::getGameSoundVolume,
                        &SaveDataManger::saveGameSoundVolume};
constexpr Volume kEffects{"_musicBg", "NoMusic", "MaxMusic", &SaveDataManger::getSoundVolume,
                          &SaveDataManger::saveSoundVolume};

SaveDataManger& saved() {
    return *SaveDataManger::sharedSaveDataManger();
}

// Compares the whole-number level with the stored one, not with the slider's last position, so
// slow drags add up. From a stored 50, moving to 53 writes nothing and 54 is saved.
void setVolume(const Volume& volume, Slider& slider, double value) {
    slider.setValue(value);
    const int level = static_cast<int>(value);
    if (std::abs((saved().*volume.get)() - level) > kDeadZone) (saved().*volume.save)(level);
}

// The handlers copy the Volume record, since they run long after this call. The slider's own
// handler holds a plain pointer, because a Ref kept inside the slider's handler would make the
// slider hold itself.
void bindVolume(LayoutBindings& layout, const Volume& volume) {
    Ref<Slider> member;
    layout.member(volume.slider, member);
    Slider* slider = member;
    slider->setValue((saved().*volume.get)());
    slider->on(ControlEvent::ValueChanged, [=] { setVolume(volume, *slider, slider->value()); });
    layout.handler(volume.muteHandler, [=] { setVolume(volume, *member, member->minimum()); });
    layout.handler(volume.fullHandler, [=] { setVolume(volume, *member, member->maximum()); });
}

void bindSwitch(LayoutBindings& layout, std::string_view name, bool on, void (SaveDataManger::*save)(bool)) {
    Ref<Switch> member;
    layout.member(name, member);
    // Set before the handler is attached, so that showing the stored state cannot write it back.
    member->setOn(on);
    member->on(ControlEvent::ValueChanged, [control = member.get(), save] { (saved().*save)(control->isOn()); });
}

// The client state is told first, then exactly one of channel manager and platform, and the event
// goes out last in both cases.
void onLogout() {
    clientState().onLoginOut();
    if (ChannelManager::getIntance()->getType() == ChannelType_Current) {
        ChannelManager::getIntance()->loginOut();
    } else {
        CVornGenerate::sharedVornGenerate()->onRequestLogout();
    }
    postEvent(Event::PlatformLoggedOut);
}

}  // namespace

SettingLayer::SettingLayer() : Popup(Stacking::Panel) {
    loadLayout("setlayer");
}

void SettingLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "m_backSprite");
    layout.handler("CloseBtn", [this] { HideLayer(); });
    bindVolume(layout, kMusic);
    bindVolume(layout, kEffects);
    bindSwitch(layout, "_soundswitchBg", saved().isPeopleSoundOpen(), &SaveDataManger::savePeopleSoundOpen);
    bindSwitch(layout, "_shockswitchBg", saved().isShake(), &SaveDataManger::saveShake);
    bindLanguage(layout);
    bindAccount(layout);
}

void SettingLayer::bindLanguage(LayoutBindings& layout) {
    layout.member("m_language_light", m_languageMarker);
    layout.member("m_language_cn", m_chinese);
    layout.member("m_language_en", m_english);
    for (const auto& [handler, language] : {std::pair{"onLanguageCn", kChinese}, {"onLanguageEn", kEnglish}}) {
        // The handler copies the language, as the loop's pair is gone by the time the button is
        // pressed.
        layout.handler(handler, [this, chosen = language] {
            saved().saveSoundLanguage(chosen);
            markLanguage();
        });
    }
    // Needs the three nodes bound above, because it reads their positions.
    markLanguage();
}

// Any stored value other than kChinese puts the marker on the English button.
void SettingLayer::markLanguage() {
    m_languageMarker->setPosition((saved().getSoundLanguage() == kChinese ? m_chinese : m_english)->position());
}

void SettingLayer::bindAccount(LayoutBindings& layout) {
    layout.handler("onHelp", [] { routes().account.openHelp(); });
    layout.handler("onAbout", [] { routes().account.openAbout(); });
    layout.handler("onSetLayer2", [] { routes().account.openRedeemCode(); });
    layout.handler("onModifyPwd", [] { routes().account.openPasswordChange(); });
    layout.handler("onLogout", onLogout);

    Ref<Button> logOut;
    layout.member("loginOutBtn", logOut);
    if (ChannelManager::getIntance()->getConfig().removeTamrel) logOut->setTitle("退出");
    Ref<Button> redeem;
    layout.member("_btnSetLayer2", redeem);
    redeem->setVisible(AppConfig::getInstance()->isOn(AppSwitch::BtnSetLayer2));
}
