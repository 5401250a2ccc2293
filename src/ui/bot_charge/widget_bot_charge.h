#pragma once

#include "data/m_widget.h"
#include "ui/bot_charge/bloc/widget_bot_charge_state.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;

namespace nuvaro {

class InvoiceListModel;
class InvoiceListSection;
class InvoiceTile;
class RetryPanel;
class UiContext;
class WidgetBotChargeBloc;

// A widget's AI credit: what remains, ordering more, and the AI invoices with their payment.
class WidgetBotCharge : public QWidget {
    Q_OBJECT
public:
    // Asks for a new order at this unit price; none when dismissed. The order dialog when not given.
    using Orderer = std::function<std::optional<Invoice>(QWidget *from, qint64 unitPrice)>;
    struct Setup {
        MWidget widget;
        bool dark = false;
        Orderer order = nullptr;
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    WidgetBotCharge(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~WidgetBotCharge() override;

    WidgetBotChargeBloc &bloc() const { return *m_bloc; }
    void showState(const WidgetBotChargeState &state);
    bool showsLoading() const;

    InvoiceTile *remainingTile() const { return m_remaining; }
    QPushButton *increaseButton() const { return m_increase; }
    InvoiceListModel *model() const;
    QListView *list() const;
    QWidget *emptyView() const;
    QLabel *addFailedLine() const { return m_addFailed; }
    RetryPanel *retryPanel() const { return m_failed; }

    void orderMore();
    void openInvoice(const Invoice &invoice);

Q_SIGNALS:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildContent();

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<WidgetBotChargeBloc> m_bloc;
    std::optional<WidgetBotChargeLoaded> m_shown;

    QStackedWidget *m_pages;
    QWidget *m_loading;
    QWidget *m_content;
    RetryPanel *m_failed;
    InvoiceTile *m_remaining;
    QPushButton *m_increase;
    QLabel *m_addFailed;
    InvoiceListSection *m_invoices;
};

} // namespace nuvaro
