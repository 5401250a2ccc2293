#pragma once

#include "data/operator.h"
#include "ui/wallet/bloc/wallet_state.h"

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
class WalletBloc;

// The account's plan (conversations left, archive time, upload limit, operators), its invoices with their
// payment, and a new plan made on sliders.
class WalletScreen : public QWidget {
    Q_OBJECT
public:
    // Asks for a new plan invoice; none when dismissed. The plan maker when not given.
    using Orderer = std::function<std::optional<Invoice>(QWidget *from)>;
    struct Setup {
        Operator op;
        bool dark = false;
        Orderer order = nullptr;
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    WalletScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~WalletScreen() override;

    WalletBloc &bloc() const { return *m_bloc; }
    void showState(const WalletState &state);
    bool showsLoading() const;

    InvoiceTile *conversationsTile() const { return m_conversations; }
    QPushButton *upgradeButton() const { return m_upgrade; }
    InvoiceListModel *model() const;
    QListView *list() const;
    QWidget *emptyView() const;
    QLabel *addFailedLine() const { return m_addFailed; }
    RetryPanel *retryPanel() const { return m_failed; }

    void upgrade();
    void openInvoice(const Invoice &invoice);

Q_SIGNALS:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildContent();
    QLayout *buildPlanTiles(QWidget *page);
    void showFailure(bool noPlan);

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<WalletBloc> m_bloc;
    std::optional<WalletLoaded> m_shown;

    QStackedWidget *m_pages;
    QWidget *m_loading;
    QWidget *m_content;
    RetryPanel *m_failed;
    RetryPanel *m_noPlan;
    InvoiceTile *m_conversations;
    InvoiceTile *m_archive;
    InvoiceTile *m_upload;
    InvoiceTile *m_operators;
    QPushButton *m_upgrade;
    QLabel *m_addFailed;
    InvoiceListSection *m_invoices;
};

} // namespace nuvaro
