/*
 * Keeps one converted text per slot: a hash of the bytes picks the slot, and a different text
 * landing there replaces the old one.
 */
#include "data/recent_texts.h"

#include <cstdint>

namespace nuvaro {

namespace {

QString made(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::size_t slotOf(std::string_view utf8, std::size_t slots) {
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (char c : utf8) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash % slots;
}

} // namespace

QString RecentTexts::text(std::string_view utf8) {
    if (utf8.size() > kLongest) return made(utf8);
    Slot &slot = m_slots[slotOf(utf8, m_slots.size())];
    // Different texts can share a slot, so the bytes are compared too; used keeps an untouched
    // slot from matching an empty input.
    if (slot.used && slot.utf8 == utf8) return slot.text;
    slot.utf8.assign(utf8);
    slot.text = made(utf8);
    slot.used = true;
    return slot.text;
}

} // namespace nuvaro
