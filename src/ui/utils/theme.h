/*
 * Answers each colour request from one stored light-or-dark flag, so a Theme is a small value made
 * on the spot through forMode, the public way in since the constructor is private. The colours
 * feed two outlets: palette() for widgets that paint themselves, and styleSheet() and cssColor()
 * for styling written as text.
 */
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

namespace nuvaro {

// The console's colours and its one stylesheet, for light and dark. Screens ask the theme for colours
// instead of writing their own.
class Theme {
public:
    static Theme forMode(bool dark);

    bool isDark() const { return m_dark; }
    // fromRgba reads the number as alpha, red, green, blue; the leading FF keeps the colour
    // opaque, and without it the colour would be fully transparent.
    QColor primary() const { return QColor::fromRgba(0xFF007AFF); }
    QColor onPrimary() const { return Qt::white; }
    QColor page() const { return m_dark ? QColor::fromRgba(0xFF20232B) : QColor(Qt::white); }
    // Equal to page() in dark mode, so there the bar stands out only by its border; in light mode
    // the two differ.
    QColor bar() const { return m_dark ? QColor::fromRgba(0xFF20232B) : QColor::fromRgba(0xFFF5F5F5); }
    QColor input() const { return m_dark ? QColor::fromRgba(0xFF1D1E24) : QColor(Qt::white); }
    QColor border() const { return m_dark ? QColor::fromRgba(0xFF30333D) : QColor::fromRgba(0xFFE7E7E7); }
    QColor text() const { return m_dark ? QColor::fromRgba(0xFFE4E6EB) : QColor::fromRgba(0xFF1F2329); }
    QColor mutedText() const { return m_dark ? QColor::fromRgba(0xFFA4A8B3) : QColor::fromRgba(0xFF6B7079); }
    QColor hover() const { return m_dark ? QColor::fromRgba(0xFF2A2E38) : QColor::fromRgba(0xFFF0F2F5); }
    QColor pressed() const { return m_dark ? QColor::fromRgba(0xFF333846) : QColor::fromRgba(0xFFE4E8EE); }
    QColor danger() const { return QColor::fromRgba(0xFFE5484D); }
    // The alpha is out of 255: black at about 59% in dark mode and 43% in light.
    QColor backdrop() const { return QColor(0, 0, 0, m_dark ? 150 : 110); }

    QPalette palette() const;
    QString styleSheet() const;

private:
    explicit Theme(bool dark)
        : m_dark(dark) {}
    bool m_dark;
};

QString cssColor(const QColor &color);

} // namespace nuvaro
