#include "ui/home/chat_screen/laid_out_texts.h"

#include <QTextDocument>

#include <algorithm>

namespace nuvaro {

void LaidOutTexts::keep(const std::shared_ptr<QTextDocument> &text) {
    if (!m_kept.empty() && m_kept.back() == text) return; // the row drawn a moment ago, drawn again
    const auto known = std::find(m_kept.begin(), m_kept.end(), text);
    if (known != m_kept.end()) m_kept.erase(known);
    m_kept.push_back(text);
    while (static_cast<int>(m_kept.size()) > m_capacity)
        m_kept.pop_front();
}

} // namespace nuvaro
