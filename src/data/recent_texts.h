#pragma once

#include <QString>

#include <array>
#include <string>
#include <string_view>

namespace nuvaro {

// Texts made from UTF-8 that repeat from record to record (kinds, senders, channels, departments): a text met
// lately is handed out again, shared, instead of being converted and allocated anew. Holds a few short
// texts; longer ones are always made anew.
class RecentTexts {
public:
    QString text(std::string_view utf8);

    static constexpr std::size_t kLongest = 64; // bytes

private:
    struct Slot {
        std::string utf8;
        QString text;
        bool used = false;
    };
    std::array<Slot, 64> m_slots;
};

} // namespace nuvaro
