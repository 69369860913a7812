/*
 * Reads the id at the front of a message and runs the handler registered for it.
 */
#include "net/CommandTable.h"

#include "engine/core/Log.h"

bool CommandTable::dispatch(Proto::Bytes message) const {
    // idOf() needs a whole id, so shorter input stops here.
    if (message.size() < sizeof(Proto::MessageId)) return false;
    const auto id = Proto::idOf(message);
    const auto found = m_handlers.find(id.key());
    if (found == m_handlers.end()) return false;
    if (found->second(message)) return true;
    engine::log::warning("dropped message ({}, {}): {} bytes are too few", id.modID, id.funID, message.size());
    return false;
}
