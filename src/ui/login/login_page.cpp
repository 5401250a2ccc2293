#include "ui/login/login_page.h"

#include "ui/login/filled_input.h"
#include "ui/utils/busy_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace nuvaro {

LoginPage::LoginPage(const AppLocalizations &texts, bool dark, QWidget *parent)
    : QWidget(parent)
    , m_texts(texts)
    , m_dark(dark)
    , m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(24, 24, 24, 24);
    m_layout->setSpacing(16);
}

void LoginPage::addHeading(const QString &text) {
    auto *heading = new QLabel(text, this);
    heading->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: bold;"));
    m_layout->addWidget(heading);
    m_layout->addSpacing(8);
}

void LoginPage::registerField(FilledInput *field) {
    // Each new field is chained after the one before it, so Tab follows the order of the addField
    // calls.
    if (!m_fields.isEmpty()) setTabOrder(m_fields.last()->field(), field->field());
    m_fields.append(field);
    m_layout->addWidget(field);
}

BusyButton *LoginPage::addMainButton(const QString &text) {
    m_main = new BusyButton(text, this);
    m_layout->addSpacing(8);
    m_layout->addWidget(m_main);
    if (!m_fields.isEmpty()) setTabOrder(m_fields.last()->field(), m_main);
    // Enter in any field sends the form: the operator who typed a remembered password first should
    // not have to walk down to the last field.
    for (FilledInput *field : std::as_const(m_fields))
        connect(field->field(), &QLineEdit::returnPressed, m_main, &QPushButton::click);
    return m_main;
}

QPushButton *LoginPage::addLink(const QString &text) {
    // The link has a parent but no place in the layout until it is passed to addLinkRow.
    auto *link = new QPushButton(text, this);
    link->setProperty("role", QStringLiteral("text"));
    link->setCursor(Qt::PointingHandCursor);
    link->setAutoDefault(false);
    return link;
}

void LoginPage::addLinkRow(const QList<QWidget *> &items) {
    auto *row = new QHBoxLayout();
    row->addStretch();
    for (QWidget *item : items)
        row->addWidget(item);
    row->addStretch();
    m_layout->addLayout(row);
    // The closing stretch takes the spare height and keeps the parts above it together at the top.
    m_layout->addStretch();
}

void LoginPage::setBusy(bool busy) {
    if (m_main) m_main->setBusy(busy);
}

void LoginPage::focusFirstField() {
    if (!m_fields.isEmpty()) m_fields.first()->field()->setFocus(Qt::OtherFocusReason);
}

} // namespace nuvaro
