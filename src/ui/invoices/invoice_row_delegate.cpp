/*
 * Paints an invoice row by hand: background and separator first, then code and badge from the
 * leading side, then the chevron and "More" from the trailing side. Every rectangle is worked out
 * as if the row ran left to right and mirrored by visualRect just before drawing, so one set of
 * sums serves both directions. Each piece is placed from the one before it, so the order of the
 * calculations matters.
 */
#include "ui/invoices/invoice_row_delegate.h"

#include "core/l10n/app_localizations.h"
#include "ui/invoices/invoice_list_model.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace nuvaro {
namespace {

constexpr int kPadding = 12;
constexpr int kRowHeight = 56;
constexpr int kChevron = 18;
const QColor kWaitingBadge = QColor::fromRgb(0x69F0AE);
const QColor kPaidBadge = QColor::fromRgb(0x448AFF);

} // namespace

// The texts are kept by reference and read at each paint, so they must outlive the delegate.
InvoiceRowDelegate::InvoiceRowDelegate(const AppLocalizations &texts, bool dark, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_texts(texts)
    , m_dark(dark) {}

QSize InvoiceRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    return {option.rect.width(), kRowHeight};
}

void InvoiceRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const {
    const Theme theme = Theme::forMode(m_dark);
    const QRect row = option.rect;
    // Only the exact status "wait" counts as waiting; any other value, an empty one included, gets
    // the purchased badge.
    const bool waiting = index.data(InvoiceListModel::StatusRole).toString() == QLatin1String("wait");
    // The view uses one painter for its rows, so the pen, font and direction set here are undone
    // by the restore at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Selection wins over hover when a row has both. The fill comes before the separator, which
    // would otherwise be covered.
    if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
        painter->fillRect(row, (option.state & QStyle::State_Selected) ? theme.pressed() : theme.hover());
    painter->setPen(theme.border());
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    painter->setFont(option.font);
    // These metrics belong to option.font, set just above, so the measured widths fit the text
    // that is drawn.
    const QFontMetrics &metrics = option.fontMetrics;

    // The code is a number: it reads left to right in either language.
    const QString code = index.data().toString();
    const int codeWidth = metrics.horizontalAdvance(code);
    // With a row from 0 to 399 and a code 40 wide, this spans 12 to 51; mirrored for right to left
    // it spans 348 to 387.
    const QRect codeLtr(row.left() + kPadding, row.top(), codeWidth, row.height());
    painter->setPen(theme.text());
    painter->setLayoutDirection(Qt::LeftToRight);
    painter->drawText(QStyle::visualRect(option.direction, row, codeLtr), Qt::AlignCenter, code);
    // The badge and "More" are words, so they go back to the row's own direction.
    painter->setLayoutDirection(option.direction);

    const QString badge = waiting ? m_texts.invWaiting() : m_texts.invPurchased();
    // The extra 16 leaves 8 on each side of the word, clear of the round ends.
    const int badgeWidth = metrics.horizontalAdvance(badge) + 16;
    const int badgeHeight = metrics.height() + 6;
    // QRect::right() is the last pixel inside, so a code ending at 51 puts the badge at 63.
    const QRect badgeLtr(codeLtr.right() + kPadding, row.center().y() - badgeHeight / 2, badgeWidth,
                         badgeHeight);
    const QRect badgeRect = QStyle::visualRect(option.direction, row, badgeLtr);
    QPainterPath pill;
    pill.addRoundedRect(QRectF(badgeRect), badgeHeight / 2.0, badgeHeight / 2.0);
    painter->fillPath(pill, waiting ? kWaitingBadge : kPaidBadge);
    painter->setPen(waiting ? QColor(Qt::black) : QColor(Qt::white));
    painter->drawText(badgeRect, Qt::AlignCenter, badge);

    // "More" leads on.
    const QRect chevronLtr(row.right() - kPadding - kChevron, row.center().y() - kChevron / 2, kChevron,
                           kChevron);
    paintMaterialIcon(painter, QStyle::visualRect(option.direction, row, chevronLtr), onwardsChevron(),
                      theme.primary(), kChevron);
    painter->setFont(option.font); // the icon left its own font set
    const int moreWidth = metrics.horizontalAdvance(m_texts.invMore());
    // Measured back from the chevron: with the row ending at 399 the chevron starts at 369, and a
    // word 30 wide starts at 335.
    const QRect moreLtr(chevronLtr.left() - 4 - moreWidth, row.top(), moreWidth, row.height());
    painter->setPen(theme.primary());
    painter->drawText(QStyle::visualRect(option.direction, row, moreLtr), Qt::AlignCenter, m_texts.invMore());
    painter->restore();
}

} // namespace nuvaro
