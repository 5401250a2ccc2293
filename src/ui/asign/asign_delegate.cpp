/*
 * Paints one assignment rule as a two-line row: the condition in bold above the operators'
 * pictures or the "all operators" label, with the "more" text and a chevron at the end side.
 * Positions are worked out left to right, from the chevron inwards, and each rectangle is mirrored
 * through visualRect just before drawing. Row data comes from the model's roles, while sizeHint
 * and paint share the same paddings and must be changed together.
 */
#include "ui/asign/asign_delegate.h"

#include "ui/asign/asign_list_model.h"
#include "ui/asign/operator_faces.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QPainter>

namespace nuvaro {
namespace {

constexpr int kPadding = 12;
constexpr int kFace = 27;
constexpr int kChevron = 20;

} // namespace

AsignDelegate::AsignDelegate(Texts texts, PictureCache &pictures, QUrl fallbackPicture, bool dark,
                             QObject *parent)
    : QStyledItemDelegate(parent)
    , m_texts(std::move(texts))
    , m_pictures(pictures)
    , m_fallback(std::move(fallbackPicture))
    , m_dark(dark) {}

QSize AsignDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    // With a font 16 pixels high this gives 24 + 16 + 8 + 27 = 75, matching the vertical steps in
    // paint.
    return {option.rect.width(), 2 * kPadding + option.fontMetrics.height() + 8 + kFace};
}

void AsignDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const {
    const Theme theme = Theme::forMode(m_dark);
    const QRect row = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Selection is tested again for the colour, so a row both selected and hovered gets the
    // pressed one.
    if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
        painter->fillRect(row, (option.state & QStyle::State_Selected) ? theme.pressed() : theme.hover());

    const QRect chevronLtr(row.right() - kPadding - kChevron, row.center().y() - kChevron / 2, kChevron,
                           kChevron);
    paintMaterialIcon(painter, QStyle::visualRect(option.direction, row, chevronLtr), onwardsChevron(),
                      theme.primary(), kChevron);
    const int moreWidth = option.fontMetrics.horizontalAdvance(m_texts.more);
    // The end side is laid out first because the translated text has no fixed width. In a row 500
    // wide starting at 0, the chevron begins at 467; with 30 pixels of text, this begins at 433.
    const QRect moreLtr(chevronLtr.left() - 4 - moreWidth, row.top(), moreWidth, row.height());
    painter->setFont(option.font);
    painter->setPen(theme.primary());
    painter->drawText(QStyle::visualRect(option.direction, row, moreLtr), Qt::AlignCenter, m_texts.more);

    const int left = row.left() + kPadding;
    // Continuing that example, 433 - 12 - 12 leaves 409 for the condition. The floor of 40 keeps
    // the width positive in a very narrow row, at the price of overlapping the end side.
    const int width = std::max(40, moreLtr.left() - kPadding - left);
    const int lineHeight = option.fontMetrics.height();
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(theme.text());
    const QRect conditionLtr(left, row.top() + kPadding, width, lineHeight);
    // AlignLeading follows the painter's layout direction, and the text is elided with the bold
    // metrics because bold runs wider than the option's font.
    painter->drawText(QStyle::visualRect(option.direction, row, conditionLtr),
                      Qt::AlignVCenter | Qt::AlignLeading,
                      QFontMetrics(bold).elidedText(index.data().toString(), Qt::ElideRight, width));

    const QRect facesLtr(left, conditionLtr.bottom() + 8, width, kFace);
    if (index.data(AsignListModel::AllOperatorsRole).toBool()) {
        // The icon is 21 pixels in a strip of 27, so 3 pixels above and below centre it.
        const QRect iconLtr(facesLtr.left(), facesLtr.top() + 3, kFace - 6, kFace - 6);
        paintMaterialIcon(painter, QStyle::visualRect(option.direction, row, iconLtr),
                          QStringLiteral("person"), theme.mutedText(), kFace - 6);
        const QRect textLtr(iconLtr.right() + 6, facesLtr.top(), width - kFace, kFace);
        // The glyph leaves the icon font on the painter.
        painter->setFont(option.font);
        painter->setPen(theme.mutedText());
        painter->drawText(QStyle::visualRect(option.direction, row, textLtr),
                          Qt::AlignVCenter | Qt::AlignLeading, m_texts.allOperators);
    } else {
        const QPixmap faces =
            operatorFaces(m_pictures, index.data(AsignListModel::FacesRole).value<QList<QUrl>>(), m_fallback,
                          kFace, theme.page());
        // The strip takes the pixmap's own size, so mirroring moves the pictures to the other side
        // without stretching them.
        const QRect at = QStyle::visualRect(option.direction, row, QRect(facesLtr.topLeft(), faces.size()));
        painter->drawPixmap(at, faces);
    }
    painter->setPen(theme.border());
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    painter->restore();
}

} // namespace nuvaro
