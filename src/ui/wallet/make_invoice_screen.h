#pragma once

#include "data/invoice.h"
#include "ui/utils/panel_dialog.h"

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QSlider;

namespace nuvaro {

class ToggleSwitch;
class UiContext;

// Composes a plan: conversations, archive months and upload megabytes on sliders and the brand-removal
// switch, with the price (and its discount) kept current as they move.
class MakeInvoiceScreen : public PanelDialog {
    Q_OBJECT
public:
    MakeInvoiceScreen(UiContext &context, bool dark, QWidget *parent, std::function<qint64()> now = nullptr);

    QSlider *conversationSlider() const { return m_conversations; }
    QSlider *archiveSlider() const { return m_archive; }
    QSlider *uploadSlider() const { return m_upload; }
    ToggleSwitch *noBrandSwitch() const { return m_noBrand; }
    QLabel *priceLabel() const { return m_price; }
    QLabel *undiscountedLabel() const { return m_undiscounted; }
    QLabel *discountLabel() const { return m_discount; }
    QPushButton *makeButton() const { return m_make; }

    const std::optional<Invoice> &made() const { return m_made; }
    void make();

    // Asks for a new plan invoice; none when the panel is closed.
    static std::optional<Invoice> order(UiContext &context, QWidget *parent, bool dark);

private:
    QSlider *addSlider(const QString &label, int from, int to, const QString &name);
    void redraw();

    UiContext &m_context;
    std::function<qint64()> m_now;
    QLabel *m_undiscounted;
    QLabel *m_discount;
    QLabel *m_price;
    QSlider *m_conversations;
    QSlider *m_archive;
    QSlider *m_upload;
    ToggleSwitch *m_noBrand;
    QPushButton *m_make;
    std::optional<Invoice> m_made;
};

} // namespace nuvaro
