#pragma once

#include "data/operator.h"
#include "data/visitor.h"
#include "ui/home/chat_info_screen/bloc/chat_info_screen_state.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace nuvaro {

class BusyButton;
class ChatInfoScreenBloc;
class ColleagueCard;
class DataFieldInput;
class DataText;
class TagChipsView;
class UiContext;

// What is known about the visitor of the open conversation: the inbox's right column on a wide window, a
// page opened from the chat's header on a narrow one.
class ChatInfoScreen : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        bool fromChat = false; // a page over the chat: it has a Back button
        bool dark = false;
        QString opAu;
        Visitor visitor;
        // For a chat with a fellow operator: who it is with, as far as the memberships say.
        std::optional<Operator> colleague;
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    ChatInfoScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~ChatInfoScreen() override;

    ChatInfoScreenBloc &bloc() const { return *m_bloc; }
    void showState(const ChatInfoScreenState &state);

    QLineEdit *nameField() const { return m_name; }
    QLineEdit *phoneField() const;
    QLineEdit *mailField() const;
    QLineEdit *tagField() const;
    BusyButton *saveButton() const { return m_save; }
    BusyButton *staticsButton() const { return m_statics; }
    QPushButton *activePageButton() const { return m_activePage; }
    QPushButton *visitsButton() const { return m_visitsInfo; }
    TagChipsView *tagChips() const { return m_tags; }
    bool edited() const { return m_edited; }
    bool showsLoading() const;
    // A chat with a fellow operator shows the colleague, and nothing of a visitor's.
    bool showsColleague() const { return m_colleague != nullptr; }
    ColleagueCard *colleagueCard() const { return m_colleague; }
    // What the statistics lines show now ("" while hidden).
    QString shownVisits() const;
    QString shownLocation() const;
    QString shownSatisfaction() const;
    // The visit list, as "(Info)" opens it.
    void openVisits();

Q_SIGNALS:
    void closeRequested();
    // The service took new data for the visitor (its name shows elsewhere too).
    void visitorChanged(const nuvaro::Visitor &visitor);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildContent();
    QWidget *buildColleague();
    QPushButton *backButton(QWidget *parent);
    QWidget *buildIdentity(QWidget *parent);
    QWidget *buildStatistics(QWidget *parent);
    void onState();
    void draw(const ChatInfoScreenLoad &state);
    void drawStatistics(const ChatInfoScreenLoad &state);
    void onFieldEdited();
    bool fieldsMatch(const Visitor &visitor) const;
    void updateSave();
    void save();
    void submitTag();
    void openActivePage();

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<ChatInfoScreenBloc> m_bloc;
    std::optional<ChatInfoScreenLoad> m_shown;
    bool m_live;
    bool m_edited = false;
    int m_reportedRefusals = 0;

    QStackedWidget *m_pages;
    ColleagueCard *m_colleague = nullptr;
    QWidget *m_loading;
    QLineEdit *m_name;
    DataFieldInput *m_phone;
    DataFieldInput *m_mail;
    BusyButton *m_save;
    QLabel *m_saveFailed;
    DataText *m_ip;
    DataText *m_browser;
    DataText *m_os;
    BusyButton *m_statics;
    QLabel *m_staticsFailed;
    DataText *m_visits;
    QWidget *m_activeOn;
    QPushButton *m_activePage;
    QPushButton *m_visitsInfo;
    DataText *m_location;
    DataText *m_satisfaction;
    DataFieldInput *m_newTag;
    TagChipsView *m_tags;
};

} // namespace nuvaro
