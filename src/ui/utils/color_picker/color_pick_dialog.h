#pragma once

#include "ui/utils/overlay_dialog.h"

#include <QColor>

class QLabel;
class QLineEdit;
class QPushButton;

namespace nuvaro {

class AppLocalizations;
class FocusRegistry;
class HueStrip;
class SaturationValueArea;

// Picks an opaque colour: the saturation and brightness square over a hue strip, the colour's RGB, HSV and
// HSL values, six suggested colours and a hexadecimal field. Every change is the chosen colour at once;
// OK only closes.
class ColorPickDialog : public OverlayDialog {
    Q_OBJECT
public:
    ColorPickDialog(const QColor &current, const AppLocalizations &texts, FocusRegistry &focus,
                    QWidget *parent);

    QColor color() const { return m_color; }
    QLineEdit *hexField() const { return m_hex; }
    QList<QPushButton *> suggestions() const { return m_suggestions; }
    SaturationValueArea *area() const { return m_area; }
    HueStrip *hueStrip() const { return m_hue; }

    // The suggested colours, in the order offered.
    static QList<QRgb> suggestedColors();

Q_SIGNALS:
    void colorChanged(const QColor &color);

private:
    QWidget *buildSuggestions();
    void choose(const QColor &color, bool fromHexField);
    void pickedInArea();
    void showValues();

    QColor m_color;
    SaturationValueArea *m_area;
    HueStrip *m_hue;
    QLabel *m_values;
    QLineEdit *m_hex;
    QList<QPushButton *> m_suggestions;
};

} // namespace nuvaro
