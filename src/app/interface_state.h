#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace nuvaro {

// Process-wide interface state shared by many screens: whether the window is narrow, and which layout
// the inbox chose when it was first shown.
class InterfaceState {
public:
    static constexpr int kWideWidth = 1200;
    static inline const QString kDesk = QStringLiteral("desk");
    static inline const QString kMobile = QStringLiteral("mobile");
    static inline const QString kNeedToRefresh = QStringLiteral("needToRefresh");

    bool narrowLayout() const { return m_narrowLayout; }
    void updateNarrowLayout(int windowWidth) { m_narrowLayout = windowWidth < kWideWidth; }

    const std::optional<QString> &layoutMode() const { return m_layoutMode; }
    // The inbox calls this each time it shows: a window that crossed 1200 since the layout was chosen
    // needs a restart, and stays so until one happens.
    QString applyLayoutMode(int windowWidth);
    void resetLayoutMode() { m_layoutMode.reset(); }

    // Small choices a screen restores when it is built again (the tab and segment it showed).
    int restorable(const QString &key) const { return m_restorable.value(key, 0); }
    void setRestorable(const QString &key, int value) { m_restorable.insert(key, value); }

private:
    bool m_narrowLayout = false;
    std::optional<QString> m_layoutMode;
    QHash<QString, int> m_restorable;
};

} // namespace nuvaro
