/*
 * Shows the chat list and keeps its scroll position steady while rows join, change size or are
 * reset. Model and scroll bar signals meet in two fields: `m_stickToBottom` remembers whether the
 * reader was at the end, and `m_fromBottom` holds the distance from the end while older rows are
 * awaited; `onRangeChanged` uses them to place the bar once the range is known. Size changes go
 * through `refreshSizes`, which drops the measured sizes and schedules a layout. Mouse releases
 * are matched to a part of a row by the delegate and go out as signals for the owner to act on.
 */
#include "ui/home/chat_screen/chat_message_view.h"

#include "core/link_text.h"
#include "ui/home/chat_screen/chat_message_model.h"
#include "ui/home/chat_screen/voice_playback.h"
#include "ui/utils/picture_cache.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace nuvaro {
namespace {

// The scroll value, in pixels from the top, at or below which older rows are asked for.
constexpr int kNearTop = 120;

} // namespace

ChatMessageView::ChatMessageView(ChatMessageModel *model, QWidget *parent)
    : QListView(parent)
    , m_model(model)
    , m_delegate(new ChatMessageDelegate(this)) {
    setModel(model);
    setItemDelegate(m_delegate);
    setObjectName(QStringLiteral("chatMessages"));
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(NoSelection);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setUniformItemSizes(false);
    setResizeMode(Adjust);
    setLayoutDirection(Qt::LeftToRight); // sides are fixed: the visitor on the left, operators on the right
    verticalScrollBar()->setSingleStep(24);
    m_animation.setInterval(16);
    connect(&m_animation, &QTimer::timeout, this, &ChatMessageView::animate);
    connect(m_model, &ChatMessageModel::animationStarted, this, [this] {
        if (!m_animation.isActive()) m_animation.start();
    });
    // Taken before the insert, while the bar still has its old range; measured afterwards, a
    // reader at the end could look scrolled up.
    connect(m_model, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this] { m_stickToBottom = atBottom(); });
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_stickToBottom = true; });
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &ChatMessageView::onRangeChanged);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ChatMessageView::onScrolled);
}

void ChatMessageView::setLook(ChatLook look) {
    const bool widthChanged = look.maxBubble != m_delegate->look().maxBubble;
    const bool colourChanged = look.dark != m_delegate->look().dark;
    // Only a cache not already in the old look is connected, and Qt::UniqueConnection keeps a
    // single connection when an earlier one returns.
    if (m_delegate->look().pictures != look.pictures && look.pictures)
        connect(look.pictures, &PictureCache::ready, this, &ChatMessageView::refreshSizes,
                Qt::UniqueConnection);
    if (m_delegate->look().playback != look.playback && look.playback) {
        connect(look.playback, &VoicePlayback::changed, viewport(), qOverload<>(&QWidget::update),
                Qt::UniqueConnection);
    }
    // The comparisons above need the old look, so the delegate gets the new one only now.
    m_delegate->setLook(std::move(look));
    if (colourChanged) m_model->forgetSizes(true);
    if (widthChanged || colourChanged) refreshSizes();
}

void ChatMessageView::refreshSizes() {
    m_model->forgetSizes();
    scheduleDelayedItemsLayout();
    viewport()->update();
}

bool ChatMessageView::atBottom() const {
    const QScrollBar *bar = verticalScrollBar();
    return bar->value() >= bar->maximum() - 4;
}

void ChatMessageView::scrollToNewest() {
    m_stickToBottom = true;
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void ChatMessageView::onRangeChanged(int, int maximum) {
    if (m_fromBottom >= 0) {
        // Older rows raise the maximum while the distance to the end stays the same: at 100 of
        // 5000 it is 4900, so with a maximum of 8000 the bar goes to 3100. `m_fromBottom` is
        // cleared only after `setValue`, because that runs `onScrolled`, which must not ask for
        // older rows again from here.
        verticalScrollBar()->setValue(maximum - m_fromBottom);
        m_fromBottom = -1;
        return;
    }
    if (m_stickToBottom) verticalScrollBar()->setValue(maximum);
}

void ChatMessageView::onScrolled(int value) {
    m_stickToBottom = atBottom();
    if (value > kNearTop || !m_model->hasOlder() || m_fromBottom >= 0) return;
    // Set before the signal, since the owner may add rows while handling it. A value of 0 or more
    // also holds back further requests until the range changes.
    m_fromBottom = verticalScrollBar()->maximum() - value;
    Q_EMIT olderWanted();
}

void ChatMessageView::animate() {
    if (!m_model->animating()) {
        m_animation.stop();
        m_model->dropFadedRows();
    }
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void ChatMessageView::resizeEvent(QResizeEvent *event) {
    // Settled before the base class lays the list out, so that a reader at the end is still there
    // after the resize.
    m_stickToBottom = m_stickToBottom || atBottom();
    QListView::resizeEvent(event);
    refreshSizes();
}

// The delegate's geometry is relative to the row, so the part is shifted by the row's place: a
// part at 10, 5 in a row at 0, 300 comes out at 10, 305. A part without a case of its own gives
// the whole bubble.
QRect ChatMessageView::partRect(int row, ChatMessageDelegate::Part part) const {
    const QRect rect = visualRect(m_model->index(row));
    const auto g = m_delegate->geometry(m_model->row(row), viewport()->width());
    QRect found;
    switch (part) {
    case ChatMessageDelegate::Part::Menu:
        found = g.menu;
        break;
    case ChatMessageDelegate::Part::Reply:
        found = g.reply;
        break;
    case ChatMessageDelegate::Part::Retry:
        found = g.retry;
        break;
    case ChatMessageDelegate::Part::File:
        found = g.file;
        break;
    case ChatMessageDelegate::Part::Play:
        found = g.play;
        break;
    case ChatMessageDelegate::Part::Article:
        found = g.article;
        break;
    default:
        found = g.bubble;
        break;
    }
    return found.translated(rect.topLeft());
}

void ChatMessageView::mouseReleaseEvent(QMouseEvent *event) {
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) return;
    const ChatRow &row = m_model->row(index.row());
    const QRect rect = visualRect(index);
    const auto hit =
        m_delegate->hitTest(row, viewport()->width(), event->position().toPoint() - rect.topLeft());
    // Copied because a slot may change the model's rows and leave `row` dangling; `row` is not
    // read after a signal has gone out.
    const QString key = row.key;
    using Part = ChatMessageDelegate::Part;
    switch (hit.part) {
    case Part::Menu:
        // On a row that was not sent this part asks for a retry instead of a menu, and on one
        // still being sent it does nothing.
        if (row.side == ChatRow::Side::Operator && row.delivery == ChatRow::Delivery::Stored)
            Q_EMIT menuRequested(key, event->globalPosition().toPoint());
        else if (row.delivery == ChatRow::Delivery::NotSent)
            Q_EMIT retryRequested(key);
        break;
    case Part::Reply:
        Q_EMIT replyRequested(key);
        break;
    case Part::Retry:
        Q_EMIT retryRequested(key);
        break;
    case Part::File:
        Q_EMIT fileActivated(key);
        break;
    case Part::Play:
        Q_EMIT playPressed(key);
        break;
    case Part::Slider:
        Q_EMIT seekRequested(key, hit.seekMs);
        break;
    case Part::Article:
        Q_EMIT articleActivated(key);
        break;
    case Part::Link: {
        const QString raw = QUrl::fromPercentEncoding(hit.link.toString(QUrl::FullyEncoded).toUtf8());
        // What goes out is the target that `safeLinkTarget` gives for the decoded text, not the
        // link as it was hit; without a target the press does nothing.
        if (const auto target = safeLinkTarget(raw)) Q_EMIT linkActivated(*target);
        break;
    }
    default:
        break;
    }
}

void ChatMessageView::contextMenuEvent(QContextMenuEvent *event) {
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) return;
    const ChatRow &row = m_model->row(index.row());
    // Day labels and the seen mark have no menu. Unlike the menu part of a bubble, this opens for
    // both sides and in any delivery state.
    if (row.kind == ChatRow::Kind::Label || row.kind == ChatRow::Kind::Seen) return;
    Q_EMIT menuRequested(row.key, event->globalPos());
}

} // namespace nuvaro
