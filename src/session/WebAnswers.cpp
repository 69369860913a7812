/*
 * Reads the JSON answers of the web services, stores what they bring in the client state and posts
 * events for the screens. parse() and accepted() do the shared checks, while textOf() and
 * integerOf() turn a missing or mistyped member into an empty optional, so that it is not mistaken
 * for a real value. State is stored before the event goes out, so listeners can rely on it. Some
 * events carry a pointer to a local record, which is valid only until the handler returns.
 */
#include "session/WebAnswers.h"

#include "common/Routes.h"
#include "common/events/EventManager.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/io/JsonValue.h"
#include "net/ServerLinks.h"
#include "proto/TableExtras.h"
#include "state/DataManager.h"
#include "state/features/RankData.h"
#include "state/features/WebRecords.h"

namespace handlers {
namespace {

using engine::JsonValue;

/// The HTTP status of an answer that has a body.
constexpr long kStatusOk = 200;

/// Nothing for a member that is absent or of the wrong kind.
std::optional<std::string> textOf(const JsonValue& value) {
    // Services may send an id as a number or as a string; both end up as text.
    return value.isString() || value.isNumber() ? std::optional(value.text()) : std::nullopt;
}

std::optional<std::int64_t> integerOf(const JsonValue& value) {
    // The smallest 64-bit value serves as the mark for "no number", which leaves 0 and negative
    // flags usable as real answers.
    constexpr auto kNone = std::numeric_limits<std::int64_t>::min();
    const auto number = value.integer(kNone);
    return number == kNone ? std::nullopt : std::optional(number);
}

std::optional<JsonValue> parse(const HttpAnswer& answer) {
    auto root = JsonValue::parseObject(answer.body());
    if (!root) engine::log::warning("Handle Login Command. json root error!");
    return root;
}

/// The answer when its flag is 0. The message of a refusal is posted as `refused`.
std::optional<JsonValue> accepted(const HttpAnswer& answer, std::optional<Event> refused) {
    const auto root = parse(answer);
    // A body that is no object, or has no numeric flag, ends here without an event. With flag 0
    // the caller gets the object; with flag 5 and an errormsg, the message is posted and the
    // caller gets nothing.
    const auto flag = root ? integerOf((*root)["flag"]) : std::nullopt;
    if (!flag) return std::nullopt;
    if (*flag == 0) return root;
    if (const auto message = textOf((*root)["errormsg"]); message && refused) postEvent(*refused, *message);
    return std::nullopt;
}

std::string validHeadId(const std::string& headId) {
    // Only 100 to 108 and 201 to 208 pass: "205" is kept, while "150" becomes "100". Text that is
    // no number counts as 0 and so becomes "100" as well.
    const int id = engine::parseNumber<int>(headId).value_or(0);
    if ((id >= 100 && id <= 108) || (id >= 201 && id <= 208)) return std::to_string(id);
    engine::log::warning("Error headid");
    return "100";
}

void storeLogin(const JsonValue& root) {
    auto& state = clientState();
    // Each member is stored only if the answer has it, so a partial answer leaves the other values
    // as they were.
    if (const auto token = textOf(root["vtoken"])) state.setKwToken(*token);
    if (const auto headId = textOf(root["faceid"])) state.setHeadId(validHeadId(*headId));
    if (const auto bound = integerOf(root["had_bound"])) state.setHadBound(*bound != 0);
    if (const auto exchange = integerOf(root["exchange"])) state.setValueShowMaster(*exchange != 0);
    if (const auto account = textOf(root["charid"])) state.setKwAccount(*account);
}

std::optional<HttpLoginRecord> loginRecordOf(const JsonValue& root) {
    const auto address = textOf(root["login_ip"]);
    const auto port = integerOf(root["login_port"]);
    const auto vornid = textOf(root["vornid"]);
    const auto nickname = textOf(root["nickname"]);
    // All four members are needed; a caller takes an empty result as an answer that carries no
    // login.
    if (!address || !port || !vornid || !nickname) return std::nullopt;
    // A port outside 16 bits becomes 0 rather than being cut down: 70000 gives 0, where a plain
    // cast would give 4464.
    return HttpLoginRecord{*address, *vornid, std::in_range<std::uint16_t>(*port) ? int(*port) : 0, *nickname};
}

}  // namespace

void HandleLoginCommand(const HttpAnswer& answer) {
    const bool binding = clientState().getOpetype() == PhoneOperation::BindPhone;
    // The refusal event depends on what the player was doing, so that the screen that asked is the
    // one that hears of it.
    const auto root = accepted(answer, binding ? Event::BindingLoginRefused : Event::HttpLoginRefused);
    if (!root) return;
    storeLogin(*root);
    // A complete login record counts as a login even during a binding. Only a binding's answer
    // without one is reported as a finished binding.
    if (const auto record = loginRecordOf(*root)) {
        clientState().setVornID(record->vornid);
        postEvent(Event::HttpLoginSucceeded, &*record);
    } else if (binding) {
        postEvent(Event::BindingDone, answer.body());
    }
}

void HandleRequestGetConfirm(const HttpAnswer& answer) {
    const auto root = JsonValue::parseObject(answer.body());
    const auto flag = root ? integerOf((*root)["flag"]) : std::nullopt;
    if (!flag) {
        // An error page that came with a good status: the code was not sent.
        engine::log::warning("the answer to a request for a code is no JSON object with a flag");
        return postEvent(Event::HttpLoginFailed, kStatusOk);
    }
    if (*flag == 0) return postEvent(Event::VerificationCodeSent, answer.body());
    // The login screens take a login's refusal, which a head picture's refusal is posted as too; the binding panel
    // takes only the refusal of its own code.
    const Event refused = clientState().isForBinding() ? Event::BindingCodeRefused : Event::HttpLoginRefused;
    postEvent(refused, textOf((*root)["errormsg"]).value_or(""));
}

void HandleRequestGetCheckSessionData(const HttpAnswer& answer) {
    // No refusal event is named, so a refused session check passes silently.
    const auto root = accepted(answer, std::nullopt);
    const auto userId = root ? textOf((*root)["uid"]) : std::nullopt;
    if (!userId) return;
    clientState().setMkUid(*userId);
    postEvent(Event::SessionChecked, *userId);
}

void HandleRequestKzoId(const HttpAnswer& answer) {
    const auto root = parse(answer);
    // This service's answer is judged by its "data" member alone; no flag is looked at.
    if (const auto id = root ? textOf((*root)["data"]) : std::nullopt) clientState().setkzoID(*id);
}

void HandleRequestBinding(const HttpAnswer& answer) {
    if (accepted(answer, Event::BindingFailed)) postEvent(Event::BindingDone, answer.body());
}

void HandleRequestBindingGetconform(const HttpAnswer& answer) {
    const auto root = parse(answer);
    const auto flag = root ? integerOf((*root)["flag"]) : std::nullopt;
    if (!flag) return;
    // A refusal without a reason is still a refusal.
    if (*flag != 0) return postEvent(Event::BindingCodeRefused, textOf((*root)["errormsg"]).value_or(""));
    postEvent(Event::BindingCodeAccepted, answer.body());
}

void HandleRequestGetHeadIcon(const HttpAnswer& answer) {
    const auto root = accepted(answer, Event::HttpLoginRefused);
    if (!root) return;
    HeadData head;
    head.vornid = (*root)["vornid"].text();
    // The default passed in keeps the nickname that HeadData starts with when the answer has none.
    head.nickname = (*root)["nickname"].text(head.nickname);
    if (const auto headId = textOf((*root)["faceid"])) head.faceid = validHeadId(*headId);
    postEvent(Event::HeadPictureAnswered, &head);
}

void HandleRequestChangedHeadIcon(const HttpAnswer& answer) {
    if (accepted(answer, Event::HttpLoginRefused)) postEvent(Event::HeadPictureChanged, answer.body());
}

void HandleRequestGetRankInfo(const HttpAnswer& answer) {
    const auto root = parse(answer);
    if (!root) return;
    // A missing flag compares unequal to 0, so only an explicit success is stored.
    if (integerOf((*root)["flag"]) == 0) {
        // A stored reply posts the same event twice with different payloads: first a number, one
        // more than storeReply() returned, then the raw body below. Listeners have to tell the two
        // apart.
        postEvent(Event::RankInfo, std::int64_t(RankData::sharedRankData()->storeReply(*root)) + 1);
    }
    postEvent(Event::RankInfo, answer.body());
}

void HandleMailBody(const HttpAnswer& answer) {
    // The body is the mail's text as it stands, so the number that identifies it is taken from the
    // start of the request's data, or is 0 if none is there.
    const MailBody mail{std::string(answer.body()), engine::leadingNumber<int>(answer.requestData).value_or(0)};
    postEvent(Event::MailBodyArrived, &mail);
}

void HandleSoundMeterCommand(const HttpAnswer& answer) {
    const auto seconds = routes().table.finishedRecordingSeconds();
    // Without a finished recording there is no length to announce, and the table is not told of
    // the file.
    if (!seconds) return;
    Proto::stVoice voice;
    voice.seconds = static_cast<std::int32_t>(*seconds);
    voice.fileName = answer.body();
    SendRoomServerData(voice);
}

}  // namespace handlers
