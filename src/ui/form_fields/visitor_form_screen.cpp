/*
 * Draws a visitor form on three stacked pages: loading, the form and the editor of one field.
 * drawLoading, drawForm and drawField each bring their page to the front, while input leaves
 * through switched, typed, goField, fieldSaved, fieldCanceled and submit. m_shown is the last form
 * state drawn; it is empty before the first drawForm and after drawLoading, and editRow and
 * confirm do nothing without it. The field editor is made anew by each drawField and dropped once
 * drawForm leaves its page.
 */
#include "ui/form_fields/visitor_form_screen.h"

#include "core/l10n/app_localizations.h"
#include "ui/form_fields/field_list_model.h"
#include "ui/form_fields/form_field_maker.h"
#include "ui/utils/action_row_delegate.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/confirm_shortcut.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/fitted_list_view.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/form_parts.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/switch_row.h"
#include "ui/utils/spell_checking.h"
#include "ui/utils/text_direction_follower.h"
#include "ui/utils/theme.h"
#include "ui/utils/toggle_switch.h"
#include "ui/utils/ui_context.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kFormWidth = 500;
constexpr int kMakerWidth = 550;

} // namespace

VisitorFormScreen::VisitorFormScreen(UiContext &context, Setup setup, const QString &title,
                                     const QString &focusKey, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup)) {
    const SettingsFrame frame =
        buildSettingsFrame(this, title, m_setup.widget.name, QString(), context.texts(), m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &VisitorFormScreen::closeRequested);
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_formPage = buildForm(focusKey);
    m_pages->addWidget(m_formPage);
    m_fieldPage = new QWidget(m_pages);
    m_fieldPage->setObjectName(QStringLiteral("page"));
    // The layout starts empty and is found again through layout() when drawField fills it.
    new QVBoxLayout(m_fieldPage);
    m_pages->addWidget(m_fieldPage);
}

VisitorFormScreen::~VisitorFormScreen() = default;

QWidget *VisitorFormScreen::buildForm(const QString &focusKey) {
    const AppLocalizations &texts = m_context.texts();
    auto *page = new QWidget(m_pages);
    auto *pageColumn = new QVBoxLayout(page);
    pageColumn->setContentsMargins(0, 0, 0, 16);
    m_form = new QWidget;
    auto *column = new QVBoxLayout(m_form);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(12);
    column->addWidget(buildMessage(m_form, focusKey));
    column->addWidget(sectionHeading(texts.formGetData(), m_form));
    column->addWidget(buildFields(m_form));
    column->addStretch(1);
    onCtrlEnter(m_form, [this] { confirm(); });

    // Only the form scrolls. The failure line and OK are added to the page below it, so they stay
    // in view however long the field list grows.
    auto *scroll = scrollingColumn(m_form, kFormWidth, page);
    pageColumn->addWidget(scroll, 1);

    m_storeFailed = dangerLine(texts.formStoreFailed(), m_setup.dark, page);
    m_storeFailed->setObjectName(QStringLiteral("formStoreFailed"));
    m_storeFailed->setAlignment(Qt::AlignHCenter);
    pageColumn->addWidget(m_storeFailed);
    m_ok = new BusyButton(texts.formOk(), page);
    m_ok->setObjectName(QStringLiteral("formOk"));
    m_ok->setFixedSize(180, 49);
    connect(m_ok, &BusyButton::pressedWhenIdle, this, &VisitorFormScreen::confirm);
    pageColumn->addWidget(m_ok, 0, Qt::AlignHCenter);
    return page;
}

QWidget *VisitorFormScreen::buildMessage(QWidget *parent, const QString &focusKey) {
    const AppLocalizations &texts = m_context.texts();
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_showMessage = addSwitchRow(column, texts.formShowMessage(), QStringLiteral("formShowMessage"), box);
    // Qt's buttons emit clicked for the user's presses but not for setChecked, so drawForm can set
    // the switch without reporting it back as a change.
    connect(m_showMessage, &ToggleSwitch::clicked, this, [this] { switched(m_showMessage->isChecked()); });
    m_message = new QPlainTextEdit(box);
    TextDirectionFollower::follow(m_message);
    checkSpelling(m_message, m_context);
    m_message->setObjectName(QStringLiteral("formMessage"));
    m_message->setPlaceholderText(texts.formMessageText());
    m_message->setAccessibleName(texts.formMessageText());
    m_message->setTabChangesFocus(true);
    m_message->setFixedHeight(120);
    m_context.focus().setGlobalFocous(m_message, focusKey, false);
    // Each keystroke is reported, which keeps the draft's message current without a redraw.
    connect(m_message, &QPlainTextEdit::textChanged, this, [this] { typed(m_message->toPlainText()); });
    column->addWidget(m_message);
    return box;
}

QWidget *VisitorFormScreen::buildFields(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_fieldModel = new FieldListModel(texts, this);
    m_fieldList = new FittedListView(box);
    m_fieldList->setObjectName(QStringLiteral("formFields"));
    m_fieldList->setModel(m_fieldModel);
    auto *delegate = new ActionRowDelegate(QStringLiteral("short_text"), texts.formEdit(),
                                           ActionRowDelegate::Tone::Primary, m_setup.dark, m_fieldList);
    // The row's own action and activating the row, for example with Enter, lead to the same
    // editor.
    connect(delegate, &ActionRowDelegate::actionRequested, this,
            [this](const QModelIndex &index) { editRow(index.row()); });
    connect(m_fieldList, &QListView::activated, this,
            [this](const QModelIndex &index) { editRow(index.row()); });
    m_fieldList->setItemDelegate(delegate);
    m_fieldList->setAccessibleName(texts.formGetData());
    column->addWidget(m_fieldList);
    m_noFields = new QLabel(texts.formNoFields(), box);
    m_noFields->setObjectName(QStringLiteral("formNoFields"));
    m_noFields->setWordWrap(true);
    m_noFields->setProperty("role", QStringLiteral("muted"));
    column->addWidget(m_noFields);
    m_newField = textButton(texts.formNewField(), QStringLiteral("formNewField"), box);
    connect(m_newField, &QPushButton::clicked, this,
            [this] { goField(std::nullopt, -1, m_showMessage->isChecked(), m_message->toPlainText()); });
    column->addWidget(m_newField, 0, Qt::AlignLeading);
    return box;
}

bool VisitorFormScreen::showsLoading() const {
    return m_pages->currentWidget() == m_loading;
}

void VisitorFormScreen::editRow(int row) {
    // Rows are refused while nothing is drawn or a store is running. An invalid index has row -1,
    // and with two fields row 2 is already past the end.
    if (!m_shown || m_shown->saving || row < 0 || row >= m_fieldModel->rowCount()) return;
    // The row goes along with the field because two fields may be equal, and only the place tells
    // them apart.
    goField(m_fieldModel->fields().at(row), row, m_showMessage->isChecked(), m_message->toPlainText());
}

void VisitorFormScreen::drawLoading() {
    // Without a drawn state, the Ctrl+Enter shortcut and row edits have no effect until the next
    // drawForm.
    m_shown.reset();
    m_pages->setCurrentWidget(m_loading);
}

void VisitorFormScreen::drawForm(const Shown &shown) {
    m_shown = shown;
    m_showMessage->setChecked(shown.showMessage);
    // Only an empty field is filled, so a redraw never replaces typed text or moves the cursor. If
    // the field reads "Hi all" and the state still says "Hi", "Hi all" stays.
    if (m_message->toPlainText().isEmpty() && !shown.message.isEmpty()) {
        const QSignalBlocker quiet(m_message); // the text is the state holder's already
        m_message->setPlainText(shown.message);
    }
    m_fieldModel->setFields(shown.fields);
    m_noFields->setVisible(m_fieldModel->rowCount() == 0);
    // This locks the switch, message and field list during a store. OK lies outside m_form, so its
    // busy state is set separately.
    m_form->setEnabled(!shown.saving);
    m_ok->setBusy(shown.saving);
    setBannerVisible(m_storeFailed, shown.storeFailed);
    // A redraw of the page already in front ends here and leaves the focus where the user has it.
    if (m_pages->currentWidget() == m_formPage) return;
    // Read before the page is switched, since afterwards the current page no longer tells where
    // the user came from. Coming back from the editor puts the focus on the new-field button, and
    // coming from loading on the switch.
    const bool fromEditor = m_pages->currentWidget() == m_fieldPage;
    m_pages->setCurrentWidget(m_formPage);
    if (m_maker) {
        m_maker->deleteLater(); // it may be the sender of what led here
        m_maker = nullptr;
    }
    if (fromEditor)
        m_newField->setFocus();
    else
        m_showMessage->setFocus();
}

void VisitorFormScreen::drawField(const std::optional<MField> &field) {
    QLayout *layout = m_fieldPage->layout();
    // Takes out whatever an earlier drawField put here. takeAt hands over the layout item, which
    // has to be deleted by hand, while its widget is a separate object and goes with deleteLater,
    // as it may still be handling a signal.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *old = item->widget()) old->deleteLater();
        delete item;
    }
    m_maker = new FormFieldMaker(m_context.texts(), field, m_setup.dark);
    m_maker->setObjectName(QStringLiteral("formFieldMaker"));
    // The editor only reports; the list changes when the next drawForm brings the new fields.
    connect(m_maker, &FormFieldMaker::saved, this, &VisitorFormScreen::fieldSaved);
    connect(m_maker, &FormFieldMaker::canceled, this, &VisitorFormScreen::fieldCanceled);
    layout->addWidget(centeredColumn(m_maker, kMakerWidth, m_fieldPage));
    m_pages->setCurrentWidget(m_fieldPage);
    m_maker->titleField()->setFocus();
}

void VisitorFormScreen::closeSoon() {
    // The zero timer emits the signal from the event loop, after the current handler has returned,
    // so a receiver may delete the screen. With this as context, nothing is emitted if the screen
    // is gone by then.
    QTimer::singleShot(0, this, &VisitorFormScreen::closeRequested);
}

void VisitorFormScreen::confirm() {
    // OK and Ctrl+Enter both end up here. The page check keeps a form from being stored while one
    // of its fields is still open in the editor.
    if (!m_shown || m_shown->saving || m_pages->currentWidget() != m_formPage) return;
    submit();
}

// Esc leaves the field editor without keeping its changes, and the screen from the form.
void VisitorFormScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Escape steps back one level: from the editor to the form, and from any other page out of the
    // screen.
    if (m_pages->currentWidget() == m_fieldPage && m_maker)
        fieldCanceled();
    else
        Q_EMIT closeRequested();
}

} // namespace nuvaro
