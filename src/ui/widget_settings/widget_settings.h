#pragma once

#include "data/operator.h"
#include "ui/widget_settings/bloc/wi_settings_state.h"

#include <QWidget>

#include <memory>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace nuvaro {

class HubRow;
class RetryPanel;
class TrainingBanner;
class UiContext;
class WiSettingsBloc;

// The hub of one widget: every screen that configures it is reached from here, and it calls for the bot's
// training when the bot's data changed since. An answering operator ("operator" grade) sees part of it.
class WidgetSettings : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        QString widgetAu;
        bool dark = false;
        QString grade; // the signed-in operator's grade in this widget
        Operator op;
    };
    // The hub's entries, in their order on the screen.
    enum class Entry {
        EditWidget,
        Operators,
        Departments,
        WidgetStatistics,
        MyStatistics,
        QuickReply,
        AiCharge,
        AiConfig,
        BotAnswers,
        HelpCenter,
        Hooks,
        MenuMessage,
        Assign,
        GroupMessage,
        Mail,
        Rating,
        BeforeStart,
        Offline,
        EndOfConversation,
        WorkingHour,
        Install,
        Api,
        Delete,
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    WidgetSettings(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~WidgetSettings() override;

    WiSettingsBloc &bloc() const { return *m_bloc; }
    void showState(const WiSettingsState &state);

    static bool isOperatorGrade(const QString &grade) { return grade == QStringLiteral("operator"); }
    // Whether the grade sees the entry at all; "Edit Widget" and "Operators" show but refuse.
    static bool shownTo(Entry entry, const QString &grade);
    // The row of an entry, when it is shown.
    HubRow *row(Entry entry) const { return m_rows.value(entry); }
    TrainingBanner *banner() const { return m_banner; }
    RetryPanel *retryPanel() const { return m_failed; }
    QWidget *loadingPage() const { return m_loading; }
    // Presses an entry as the operator would.
    void press(Entry entry);

Q_SIGNALS:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildContent();
    void draw(const WiSettingsLoaded &state);
    void drawWidgetRow(const WiSettingsLoaded &state);
    void drawOperatorsRow(const WiSettingsLoaded &state);
    void addGroup(const QString &heading, std::initializer_list<Entry> entries);
    HubRow *addRow(Entry entry, const QString &title);
    QString entryTitle(Entry entry) const;
    bool available(Entry entry) const;
    // Opens the entry's screen over the hub; refreshes the hub when it closes if it may have changed it.
    void openScreen(Entry entry);
    void confirmDelete();
    void refreshPictures();

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<WiSettingsBloc> m_bloc;
    std::optional<WiSettingsLoaded> m_shown;

    QStackedWidget *m_pages;
    QWidget *m_loading;
    RetryPanel *m_failed;
    QWidget *m_content;
    QVBoxLayout *m_column;
    TrainingBanner *m_banner;
    QMap<Entry, HubRow *> m_rows;
    QLabel *m_widgetPicture;
    QLabel *m_widgetName;
    QList<QLabel *> m_avatars;
};

} // namespace nuvaro
