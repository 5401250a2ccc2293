/*
 * Keeps one colour in step across a saturation and value square, a hue strip, a hexadecimal field
 * and a text of figures. Drags and arrow keys in the square or strip go through pickedInArea,
 * which builds the colour from the two widgets. Typed codes and suggestions go through choose,
 * which sets the widgets from a colour. Both end by refreshing the figures and emitting
 * colorChanged. No loop arises, since the widgets' setters emit no picked signal and setText emits
 * no textEdited.
 */
#include "ui/utils/color_picker/color_pick_dialog.h"

#include "core/color_text.h"
#include "core/l10n/app_localizations.h"
#include "ui/utils/color_picker/hue_strip.h"
#include "ui/utils/color_picker/saturation_value_area.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace nuvaro {
namespace {

constexpr int kPickerWidth = 300;
// Multiplying before dividing keeps the integer result exact: 300 * 8 / 10 is 240.
constexpr int kAreaHeight = kPickerWidth * 8 / 10;
constexpr int kSwatch = 30;

QString hexText(const QColor &color) {
    return color.name(QColor::HexRgb).toUpper();
}

// Rounds to the nearest whole percent, so 0.733 becomes 73.
int percent(double share) {
    return int(std::lround(share * 100));
}

} // namespace

QList<QRgb> ColorPickDialog::suggestedColors() {
    return {0xFFFF5252, 0xFF448AFF, 0xFF69F0AE, 0xFFE040FB, 0xFFFF4081, 0xFF00BCD4};
}

// An invalid current colour is replaced by the second suggestion, and transparency is dropped, so
// the dialog starts from an opaque RGB colour whatever it is given.
ColorPickDialog::ColorPickDialog(const QColor &current, const AppLocalizations &texts, FocusRegistry &focus,
                                 QWidget *parent)
    : OverlayDialog(parent, true)
    , m_color(current.isValid() ? current.toRgb() : QColor::fromRgba(0xFF448AFF)) {
    m_color.setAlpha(255);
    card()->setFixedWidth(kPickerWidth + 48);
    auto *heading = new QLabel(texts.wiInfoColorTheme(), card());
    heading->setProperty("role", QStringLiteral("title"));
    cardLayout()->addWidget(heading);

    m_area = new SaturationValueArea(card());
    m_area->setFixedSize(kPickerWidth, kAreaHeight);
    m_area->setAccessibleName(texts.wiInfoColorArea());
    connect(m_area, &SaturationValueArea::picked, this, &ColorPickDialog::pickedInArea);
    cardLayout()->addWidget(m_area);
    m_hue = new HueStrip(card());
    m_hue->setFixedWidth(kPickerWidth);
    m_hue->setAccessibleName(texts.wiInfoHue());
    // The strip knows the hue alone, so the square is recoloured first and the full colour is then
    // read from both widgets.
    connect(m_hue, &HueStrip::picked, this, [this](int hue) {
        m_area->setHue(hue);
        pickedInArea();
    });
    cardLayout()->addWidget(m_hue);

    // The values are figures: they read left to right in both languages.
    m_values = new QLabel(card());
    m_values->setLayoutDirection(Qt::LeftToRight);
    m_values->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_values->setTextFormat(Qt::PlainText);
    m_values->setProperty("role", QStringLiteral("muted"));
    cardLayout()->addWidget(m_values);
    cardLayout()->addWidget(buildSuggestions());

    m_hex = new QLineEdit(card());
    m_hex->setObjectName(QStringLiteral("colorHex"));
    m_hex->setLayoutDirection(Qt::LeftToRight);
    m_hex->setAlignment(Qt::AlignLeft);
    m_hex->setPlaceholderText(QStringLiteral("#FFFFFF"));
    m_hex->setAccessibleName(texts.wiInfoHexField());
    m_hex->setMaxLength(7);
    focus.setGlobalFocous(m_hex, QStringLiteral("WiInfoCodeHex"), false);
    // textEdited reports typing and not setText, so codes written by the dialog do not come back
    // here. Text that is not yet a colour is ignored and the last colour stays.
    connect(m_hex, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (const std::optional<QColor> typed = hexToColor(text)) choose(*typed, true);
    });
    cardLayout()->addWidget(m_hex);

    auto *ok = new QPushButton(texts.wiInfoColorOk(), card());
    ok->setProperty("role", QStringLiteral("text"));
    ok->setProperty("emphasis", true);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    cardLayout()->addWidget(ok, 0, Qt::AlignTrailing);

    // Fills the square, strip, field and figures from the starting colour. It has to come after
    // they are all built, because choose uses each of them.
    choose(m_color, false);
    m_area->setFocus();
}

QWidget *ColorPickDialog::buildSuggestions() {
    auto *row = new QWidget(card());
    // Fixed left to right so the swatches keep the order of suggestedColors in either language.
    row->setLayoutDirection(Qt::LeftToRight);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    for (const QRgb rgb : suggestedColors()) {
        const QColor color = QColor::fromRgba(rgb);
        auto *swatch = new QPushButton(row);
        swatch->setFixedSize(kSwatch, kSwatch);
        swatch->setToolTip(hexText(color));
        swatch->setAccessibleName(hexText(color));
        swatch->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; border-radius: %2px; border: none; }"
                           "QPushButton:focus { border: 2px solid %3; }")
                .arg(cssColor(color))
                .arg(kSwatch / 2)
                .arg(cssColor(QColor::fromRgba(0xFF1F2329))));
        // The colour is captured by value, since the loop variable is gone by the time of a click.
        connect(swatch, &QPushButton::clicked, this, [this, color] { choose(color, false); });
        layout->addWidget(swatch);
        m_suggestions.append(swatch);
    }
    layout->addStretch();
    return row;
}

void ColorPickDialog::pickedInArea() {
    // The hue comes from the strip and not from m_color: a grey has no hue of its own, so dragging
    // to zero saturation and back would otherwise lose it. Dividing by 359 maps the strip's 0 to
    // 359 onto 0 to 1.
    QColor picked = QColor::fromHsvF(m_hue->hue() / 359.0, m_area->saturation(), m_area->value());
    m_color = picked.toRgb();
    m_hex->setText(hexText(m_color));
    showValues();
    Q_EMIT colorChanged(m_color);
}

// A colour typed in the field leaves the field as typed; any other choice writes its code there.
void ColorPickDialog::choose(const QColor &color, bool fromHexField) {
    m_color = color.toRgb();
    m_color.setAlpha(255);
    const int hue = m_color.hsvHue();
    // hsvHue is -1 for greys, black and white. The strip then keeps its hue, and the square takes
    // it from the strip, so picking white after blue still leaves a blue square.
    if (hue >= 0) m_hue->setHue(hue);
    m_area->setHue(m_hue->hue());
    m_area->setSaturationValue(m_color.hsvSaturationF(), m_color.valueF());
    // Rewriting the field during typing would move the cursor and change the text under the user's
    // hands.
    if (!fromHexField) m_hex->setText(hexText(m_color));
    showValues();
    Q_EMIT colorChanged(m_color);
}

void ColorPickDialog::showValues() {
    const QColor c = m_color;
    // A colour without hue reports -1, which is shown as 0°.
    const int hsvHue = std::max(c.hsvHue(), 0);
    const int hslHue = std::max(c.hslHue(), 0);
    // Each arg fills the lowest remaining place number, so the order of the calls is the order of
    // the figures. #448AFF reads as RGB 68, 138, 255, HSV 217°, 73%, 100% and HSL 217°, 100%, 63%.
    m_values->setText(QStringLiteral("RGB  %1, %2, %3\nHSV  %4°, %5%, %6%\nHSL  %7°, %8%, %9%")
                          .arg(c.red())
                          .arg(c.green())
                          .arg(c.blue())
                          .arg(hsvHue)
                          .arg(percent(c.hsvSaturationF()))
                          .arg(percent(c.valueF()))
                          .arg(hslHue)
                          .arg(percent(c.hslSaturationF()))
                          .arg(percent(c.lightnessF())));
}

} // namespace nuvaro
