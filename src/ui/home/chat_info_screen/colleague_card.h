#pragma once

#include "data/operator.h"

#include <QWidget>

class QLabel;

namespace nuvaro {

class UiContext;

// Who a chat with a fellow operator is with: the colleague's picture, name and mail. A colleague has no
// visitor data, visits or tags to show.
class ColleagueCard : public QWidget {
    Q_OBJECT
public:
    // `colleague`: what is known of the partner operator ("" fields where nothing is).
    ColleagueCard(UiContext &context, Operator colleague, QWidget *parent = nullptr);

    QString shownName() const;
    QString shownMail() const;

private:
    void showPicture();

    UiContext &m_context;
    Operator m_colleague;
    QLabel *m_picture;
    QLabel *m_name;
    QLabel *m_mail;
};

} // namespace nuvaro
