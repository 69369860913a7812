/*
 * Offers two sources for a head: a packaged picture, which is set at once, and the platform's
 * picture, which is queued for download together with a mask.
 */
#include "account/menu/Heads.h"

#include "common/text/PictureNames.h"
#include "net/CDownLoadFile.h"
#include "platform/vorn/VornUser.h"

void showPackagedHead(engine::Sprite& sprite, std::string_view headId) {
    constexpr engine::Size kHeadSize{88, 88};
    sprite.setPicture(Tools::smallHeadPicture(headId));
    // Comes after the picture, so the head measures 88 by 88 whatever size the picture has.
    sprite.setSize(kHeadSize);
}

void showPlatformHead(engine::Sprite& sprite, const stVornUserBaseData& user) {
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(user.getHeadImageUrl(), &sprite,
                                                            "Images/commons/desk_head_mask_self.png");
}
