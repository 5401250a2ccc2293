#pragma once

#include <deque>
#include <memory>

class QTextDocument;

namespace nuvaro {

// The laid-out texts of the chat rows drawn or measured last, at most `capacity` of them. A row holds its
// text only weakly: once the text leaves here it is gone, and laid out again when the row next needs it.
class LaidOutTexts {
public:
    explicit LaidOutTexts(int capacity)
        : m_capacity(capacity) {}

    // Keeps `text` as the newest; the oldest goes when there are too many.
    void keep(const std::shared_ptr<QTextDocument> &text);
    void clear() { m_kept.clear(); }
    int size() const { return static_cast<int>(m_kept.size()); }

private:
    int m_capacity;
    std::deque<std::shared_ptr<QTextDocument>> m_kept; // oldest first
};

} // namespace nuvaro
