#pragma once

#include "data/invoice.h"
#include "ui/utils/panel_dialog.h"

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QSlider;

namespace nuvaro {

class UiContext;

// An order of AI credit: the dollars on a slider, the price in words and about how many answers it buys.
// No order is offered while the price is not known.
class MakeAiInvoiceScreen : public PanelDialog {
    Q_OBJECT
public:
    static constexpr int kFewestDollars = 5;
    static constexpr int kMostDollars = 100;

    // `unitPrice`: a tenth of the dollar price; 0 when it could not be read.
    MakeAiInvoiceScreen(UiContext &context, bool dark, qint64 unitPrice, QWidget *parent,
                        std::function<qint64()> now = nullptr);

    QSlider *dollarSlider() const { return m_slider; }
    QLabel *priceLabel() const { return m_price; }
    QLabel *dollarsLabel() const { return m_dollars; }
    QLabel *estimateLabel() const { return m_estimate; }
    QLabel *priceUnknownLine() const { return m_unknown; }
    QPushButton *makeButton() const { return m_make; }
    int dollars() const;
    const std::optional<Invoice> &made() const { return m_made; }

    void make();

    static std::optional<Invoice> order(UiContext &context, QWidget *parent, bool dark, qint64 unitPrice);

private:
    void redraw();

    UiContext &m_context;
    qint64 m_unitPrice;
    std::function<qint64()> m_now;
    QLabel *m_price;
    QLabel *m_dollars;
    QSlider *m_slider;
    QLabel *m_estimate;
    QLabel *m_unknown;
    QPushButton *m_make;
    std::optional<Invoice> m_made;
};

} // namespace nuvaro
