/*
 * Turns a Visitor into a stored record and back, by numbered fields. write() and read() are two
 * halves of one layout and must change together, each number meaning the same member on both
 * sides. Reading passes the repetitive texts through a set kept between records, so later visitors
 * reuse the strings of earlier ones.
 */
#include "data/source/visitor_adapter.h"

namespace nuvaro {

QByteArray VisitorAdapter::write(const Visitor &visitor) const {
    // 18 is the count of the fields below, numbered 0 to 17; one more would take number 18 and
    // raise the count to 19.
    return RecordWriter(18)
        .text(0, visitor.id)
        .text(1, visitor.au)
        .text(2, visitor.widgetAu)
        .optionalText(3, visitor.name)
        .optionalText(4, visitor.phone)
        .optionalText(5, visitor.mail)
        .text(6, visitor.descr)
        .text(7, visitor.tags)
        .text(8, visitor.ip)
        .text(9, visitor.os)
        .text(10, visitor.browser)
        .text(11, visitor.activeOp)
        .optionalText(12, visitor.lastMessageTs)
        .optionalText(13, visitor.lastMessage)
        .text(14, visitor.lastAction)
        .boolean(15, visitor.isTyping)
        .text(16, visitor.isTypingVal)
        .optionalText(17, visitor.currentPage)
        .data();
}

// An equal text already in the set replaces `value`, whose own buffer can then be freed. Once 4096
// texts are held, a new one comes back as given, while known ones are still found. The set changes
// even in a const read, so one adapter must not read on two threads at once.
QString VisitorAdapter::shared(QString value) const {
    if (const auto known = m_shared.constFind(value); known != m_shared.constEnd()) return *known;
    if (m_shared.size() < kMostShared) m_shared.insert(value);
    return value;
}

Visitor VisitorAdapter::read(const RecordFields &fields) const {
    Visitor visitor;
    visitor.id = shared(fields.text(0));
    visitor.au = fields.text(1);
    visitor.widgetAu = shared(fields.text(2));
    visitor.name = fields.optionalText(3);
    visitor.phone = fields.optionalText(4);
    visitor.mail = fields.optionalText(5);
    visitor.descr = shared(fields.text(6));
    visitor.tags = shared(fields.text(7));
    visitor.ip = fields.text(8);
    visitor.os = shared(fields.text(9));
    visitor.browser = shared(fields.text(10));
    visitor.activeOp = shared(fields.text(11));
    visitor.lastMessageTs = fields.optionalText(12);
    visitor.lastMessage = fields.optionalText(13);
    visitor.lastAction = fields.text(14);
    // A message moves both to its own time: most visitors hold the same text twice.
    if (visitor.lastMessageTs && *visitor.lastMessageTs == visitor.lastAction)
        visitor.lastAction = *visitor.lastMessageTs;
    visitor.isTyping = fields.boolean(15);
    visitor.isTypingVal = shared(fields.text(16));
    visitor.currentPage = fields.optionalText(17);
    return visitor;
}

} // namespace nuvaro
