/*
 * Fills a push button with labels: faces, or a person and a text, at the start, and a caption with
 * a chevron at the end. setOperators() keeps copies of both lists and refresh() draws from them.
 * The picture cache's ready signal runs refresh() again, so faces are redrawn as pictures arrive.
 */
#include "ui/pickers/operators_row.h"

#include "app/app_context.h"
#include "ui/asign/operator_faces.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QHBoxLayout>
#include <QLabel>

namespace nuvaro {
namespace {

// Mouse events go to the button under the label. The label is handed back so that calls can be
// nested.
QLabel *passThrough(QLabel *label) {
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

OperatorsRow::OperatorsRow(UiContext &context, const QString &allText, const QString &operatorsText,
                           int faceSize, bool dark, QWidget *parent)
    : QPushButton(parent)
    , m_context(context)
    , m_faceSize(faceSize)
    , m_dark(dark) {
    setAccessibleName(operatorsText);
    // QPushButton takes its size hint from its own text and icon, not from a layout inside it, so
    // the height is set here: a face of 40 gives 54, and up to 34 the floor of 48 holds.
    setMinimumHeight(std::max(48, faceSize + 14));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 12, 6);
    m_faces = passThrough(new QLabel(this));
    row->addWidget(m_faces);
    m_person = passThrough(new MaterialIcon(QStringLiteral("person"), 20, this));
    m_all = passThrough(new QLabel(allText, this));
    row->addWidget(m_person);
    row->addWidget(m_all);
    row->addStretch(1);
    row->addWidget(passThrough(new QLabel(operatorsText, this)));
    // passThrough() returns a plain QLabel, so the icon is stored under its own type first for
    // setColor().
    m_chevron = new MaterialIcon(onwardsChevron(), 20, this);
    passThrough(m_chevron);
    m_chevron->setColor(Theme::forMode(dark).primary());
    row->addWidget(m_chevron);
    connect(&context.pictures(), &PictureCache::ready, this, &OperatorsRow::refresh);
    refresh();
}

void OperatorsRow::setOperators(const QStringList &operators, const QList<Di> &memberships) {
    m_operators = operators;
    m_memberships = memberships;
    refresh();
}

void OperatorsRow::refresh() {
    const bool all = m_operators.isEmpty();
    m_all->setVisible(all);
    m_person->setVisible(all);
    m_faces->setVisible(!all);
    if (all) return;
    const QUrl base = m_context.app().config().serviceBaseAddress;
    m_faces->setPixmap(operatorFaces(
        m_context.pictures(), operatorFaceAddresses(m_operators, m_memberships, base),
        servicePicture(base, QStringLiteral("none")), m_faceSize, Theme::forMode(m_dark).page()));
}

} // namespace nuvaro
