/*
 * A labelled line edit in a frame, with a note below for problems. What the user types passes
 * through onEdited, which applies the subclass's filter and clears an earlier problem. setProblem
 * sets the note and the red outline together, and the note's text is the only record that a
 * problem exists.
 */
#include "ui/login/filled_input.h"

#include "ui/utils/banner_visibility.h"
#include "ui/utils/light_field.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

namespace nuvaro {

FilledInput::FilledInput(const QString &label, bool dark, QWidget *parent)
    : QWidget(parent)
    , m_frame(new QFrame(this))
    , m_label(new QLabel(label, m_frame))
    , m_field(new QLineEdit(m_frame))
    , m_problem(new QLabel(this)) {
    m_frame->setProperty("role", QStringLiteral("input"));
    m_frame->setFixedHeight(50);
    // Stays empty in light mode. setProblem builds on this string, so the dark look survives when
    // the outline comes and goes.
    if (dark)
        m_baseStyle =
            QStringLiteral("QFrame[role=\"input\"] { background: #1D1E24; } QLineEdit { color: white; }");
    m_frame->setStyleSheet(m_baseStyle);
    m_label->setMinimumWidth(60);
    m_label->setProperty("role", QStringLiteral("muted"));
    m_field->setProperty("role", QStringLiteral("bare"));
    m_field->setAccessibleName(label);
    auto *row = new QHBoxLayout(m_frame);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(12);
    row->addWidget(m_label);
    row->addWidget(m_field, 1);
    m_problem->setStyleSheet(QStringLiteral("color: #E5484D; font-size: 12px;"));
    m_problem->hide();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_frame);
    column->addWidget(m_problem);
    // Focus given to the whole widget lands in the line edit.
    setFocusProxy(m_field);
    m_field->installEventFilter(this);
    // textEdited fires for the user's edits only, so the setText in onEdited does not call it
    // again.
    connect(m_field, &QLineEdit::textEdited, this, &FilledInput::onEdited);
}

// Only watches: the event still goes to the field.
bool FilledInput::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_field) markLightFieldFocus(m_frame, event);
    return QWidget::eventFilter(watched, event);
}

QString FilledInput::text() const {
    return m_field->text();
}

// setText moves the cursor to the end, so its place is put back, capped at the new length. With a
// filter that drops letters, "12a" with the cursor at 3 becomes "12" with the cursor at 2.
void FilledInput::onEdited(const QString &text) {
    const QString kept = filtered(text);
    if (kept != text) {
        const int cursor = qMin(m_field->cursorPosition(), static_cast<int>(kept.size()));
        m_field->setText(kept);
        m_field->setCursorPosition(cursor);
    }
    if (hasProblem()) setProblem(QString());
}

void FilledInput::setProblem(const QString &problem) {
    m_problem->setText(problem);
    setBannerVisible(m_problem, !problem.isEmpty());
    // The problem's red outline goes on top of the field's own look (dark or light).
    m_frame->setStyleSheet(
        problem.isEmpty()
            ? m_baseStyle
            : m_baseStyle + QStringLiteral(" QFrame[role=\"input\"] { border: 1px solid #E5484D; }"));
}

// Goes by the text, not by visibility, so it also holds while the page is hidden.
bool FilledInput::hasProblem() const {
    return !m_problem->text().isEmpty();
}

} // namespace nuvaro
