#include "shop/exchange/CShopTelCardLayer.h"

#include <limits>

#include "common/Routes.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "shop/dialogs/CommandConfirm.h"
#include "state/DataManager.h"
#include "ui/base/CSpriteFileManager.h"
#include "ui/dialogs/MyToast.h"
#include "ui/dialogs/generalTips.h"
#include "ui/text/CEmojiManager.h"

using namespace engine;

namespace {

constexpr std::size_t kPhoneDigits = 11;
constexpr float kNameWidth = 110;
/// Kinds of price that show a picture of their own.
constexpr int kProofPrice = 121;
constexpr int kTenYuanPrice = 120;
/// The dialog always asks for this good, whatever the card.
constexpr std::int32_t kPhoneCreditGood = 0;
constexpr std::string_view kDeskSheet = "Images/desk.png";
constexpr std::string_view kBar = "deskNew_progress.png";

}  // namespace

void CShopTelCardLayer::showTelCardLayer(Node* parent, const ExChangeItemInfo& item) {
    Node* host = parent ? parent : runningScene();
    if (!host) return;
    const auto show = [host, item] {
        const auto dialog = make<CShopTelCardLayer>(item);
        dialog->open(host);
        dialog->updateView();
    };
    // Away from the table the table's sheet, which the dialog's pictures are part of, is decoded on the loader's
    // thread and sent to GL over the frames after the tap, since decoding and sending it took the whole frame of the
    // tap, and the dialog opens once GL has it.
    if (CSpriteFileManager::shareSpriteFileManager()->isLoaded(enumSpriteFileType::Desk) || Sprite::exists(kBar)) {
        return show();
    }
    // A second tap in those frames finds the dialog coming and does nothing.
    static Weak<Node> comingTo;
    if (comingTo) return;
    comingTo = host;
    TextureCache::shared().loadAhead({std::string(kDeskSheet)}, whileAlive(host, [show] {
                                         comingTo = nullptr;
                                         show();
                                     }));
}

CShopTelCardLayer::CShopTelCardLayer(const ExChangeItemInfo& item) : m_item(item) {
    // The bar is the table's: the dialog holds the table's sheet while it is open, so that away from the table the
    // sheet goes with it.
    auto* sheets = CSpriteFileManager::shareSpriteFileManager();
    sheets->HoldDesktopSprites();
    if (!sheets->isLoaded(enumSpriteFileType::Desk)) sheets->LoadSpriteFrameFile(enumSpriteFileType::Desk);
    loadLayout("shopTelCard");
    m_bar = make<Progress>(kBar);
    m_bar->setSize({m_progressBg->width() - 8, m_progressBg->height() - 8});
    m_bar->setPosition({m_progressBg->width() * 0.5f + 0.5f, m_progressBg->height() * 0.5f});
    m_progressBg->addChild(m_bar, 1);
    m_number->field()->setMaxLength(kPhoneDigits);
    setProgressPercent(0, 1000);
    setKeysEnabled(true);
}

CShopTelCardLayer::~CShopTelCardLayer() {
    CSpriteFileManager::shareSpriteFileManager()->ReleaseDesktopSprites();
}

void CShopTelCardLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "container", "m_colorLayer");
    layout.member("progressBg", m_progressBg);
    layout.member("phoneInput", m_number);
    layout.member("nickname", m_nickname);
    layout.member("lblPercent", m_percent);
    layout.member("telCard", m_telCard);
    layout.handler("clickBind", [this] { routes().account.openPhoneBinding(this); });
    layout.handler("clickMaster", [this] { generalTips::show(this)->showMasterIntro(); });
    layout.handler("clickExchange", [this] { clickExchange(); });
    layout.handler("_OnClose", [this] { HideLayer(); });
}

void CShopTelCardLayer::updateView() {
    m_nickname->setText(Utilities::onCutShowText(clientState().role().roleName.view(), kNameWidth, m_nickname));
    const int price = static_cast<int>(m_item.consumetype);
    if (price == kProofPrice) m_telCard->setPicture("Images/images_kw/exchange_proof.png");
    if (price == kTenYuanPrice) m_telCard->setPicture("Images/images_kw/exchange_10.png");
    setProgressPercent(clientState().role().masterScore, static_cast<std::uint32_t>(m_item.consumenum));
}

void CShopTelCardLayer::setProgressPercent(std::uint32_t value, std::uint32_t total) {
    m_bar->setPercent(total == 0 ? 100.f : static_cast<float>(std::uint64_t{value} * 100 / total));
    m_percent->setText(fmt::format("{} / {}", value, total));
}

void CShopTelCardLayer::clickExchange() {
    const std::string number = m_number->value();
    if (number.empty()) return MyToast::sendeToast("请输入手机号码！");
    if (number.size() != kPhoneDigits) return MyToast::sendeToast("请输入正确的手机号码...");
    const std::int64_t price = m_item.consumenum;
    if (price < 0 || price > std::numeric_limits<std::uint32_t>::max() || price > clientState().role().masterScore) {
        return MyToast::sendeToast("大师分不足.");
    }
    const auto confirm = CommandConfirm::show(
        "手机号：" + number + "\n成功兑换100元话费.\n 卡号将在1个工作日内发送到已绑定的手机号请注意查收.",
        CommandConfirm::PhoneCredit, this, kPhoneCreditGood, 0, number);
    confirm->setTitleString("话费兑换");
}
