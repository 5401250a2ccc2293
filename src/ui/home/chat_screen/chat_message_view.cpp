/*
 * Shows the chat rows and turns mouse and keyboard input into marked text, scrolling and signals
 * that carry a message's key. A point goes from viewport to row coordinates, and the delegate then
 * tells which part or text position it meets. The marked text is kept in the delegate and changed
 * through select(), which also repaints. m_stickToBottom and m_fromBottom are set before the
 * scroll range changes and used in onRangeChanged() to hold the reader's place. A timer started by
 * the model drives the fades and stops itself when none is left.
 */
#include "ui/home/chat_screen/chat_message_view.h"

#include "core/l10n/app_localizations.h"
#include "core/link_text.h"
#include "ui/home/chat_screen/chat_message_model.h"
#include "ui/home/chat_screen/voice_playback.h"
#include "ui/utils/clipboard_copy.h"
#include "ui/utils/picture_cache.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace nuvaro {
namespace {

// In pixels, as the list scrolls per pixel: at this scroll value or less, older messages are asked
// for.
constexpr int kNearTop = 120;

} // namespace

ChatMessageView::ChatMessageView(ChatMessageModel *model, QWidget *parent)
    : QListView(parent)
    , m_model(model)
    , m_delegate(new ChatMessageDelegate(this)) {
    setModel(model);
    // The view does not take ownership here; the delegate is deleted because it was created as
    // this view's child.
    setItemDelegate(m_delegate);
    setObjectName(QStringLiteral("chatMessages"));
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(NoSelection);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    // Without tracking, moves with no button held would not arrive and followPointer() could not
    // change the cursor.
    setMouseTracking(true);
    setUniformItemSizes(false);
    setResizeMode(Adjust);
    setLayoutDirection(Qt::LeftToRight); // sides are fixed: the visitor on the left, operators on the right
    verticalScrollBar()->setSingleStep(24);
    m_animation.setInterval(16);
    connect(&m_animation, &QTimer::timeout, this, &ChatMessageView::animate);
    connect(m_model, &ChatMessageModel::animationStarted, this, [this] {
        // Starting a running timer begins its interval anew, so a burst of new rows would hold
        // back the next tick.
        if (!m_animation.isActive()) m_animation.start();
    });
    // Asked before the rows go in: once the range has grown, a list that stood at its end no
    // longer looks so.
    connect(m_model, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this] { m_stickToBottom = atBottom(); });
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_stickToBottom = true; });
    // A marked message that left the list takes its mark with it.
    const auto forgetGoneSelection = [this] {
        // rowOf() skips rows that are fading out, so this also holds for a key whose row is still
        // on its way out.
        if (!m_delegate->selection().key.isEmpty() && !selectedRow()) select({});
    };
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, forgetGoneSelection);
    connect(m_model, &QAbstractItemModel::modelReset, this, forgetGoneSelection);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &ChatMessageView::onRangeChanged);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ChatMessageView::onScrolled);
}

void ChatMessageView::setLook(ChatLook look) {
    const bool widthChanged = look.maxBubble != m_delegate->look().maxBubble;
    const bool colourChanged = look.dark != m_delegate->look().dark;
    // The comparisons come before setLook(), which moves the new look away. The unique connection
    // keeps a picture cache that is set again later from being connected twice.
    if (m_delegate->look().pictures != look.pictures && look.pictures)
        connect(look.pictures, &PictureCache::ready, this, &ChatMessageView::refreshSizes,
                Qt::UniqueConnection);
    if (m_delegate->look().playback != look.playback && look.playback) {
        connect(look.playback, &VoicePlayback::changed, viewport(), qOverload<>(&QWidget::update),
                Qt::UniqueConnection);
    }
    m_delegate->setLook(std::move(look));
    // The texts are laid out in the look's colours and have to be made anew; a new bubble width
    // alone needs only new measuring.
    if (colourChanged) m_model->forgetSizes(true);
    if (widthChanged || colourChanged) refreshSizes();
}

void ChatMessageView::refreshSizes() {
    m_model->forgetSizes();
    // Qt joins repeated requests into one layout pass, so several pictures arriving together do
    // not each cost a full layout.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

bool ChatMessageView::atBottom() const {
    const QScrollBar *bar = verticalScrollBar();
    // Four pixels of slack: with a maximum of 1000, a value of 996 still counts as the bottom and
    // 995 does not.
    return bar->value() >= bar->maximum() - 4;
}

void ChatMessageView::scrollToNewest() {
    // Set by hand because a layout may still be pending; when it makes the range grow,
    // onRangeChanged() follows to the new end.
    m_stickToBottom = true;
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

// A waiting request for older messages goes before sticking to the bottom. Asked for at value 100
// of 2000, m_fromBottom is 1900; when the older rows raise the maximum to 5000, the value becomes
// 3100 and the same messages stay in sight.
void ChatMessageView::onRangeChanged(int, int maximum) {
    if (m_fromBottom >= 0) {
        verticalScrollBar()->setValue(maximum - m_fromBottom);
        // Cleared after setValue(), which calls onScrolled() at once: the old value still there
        // keeps that call from asking for more.
        m_fromBottom = -1;
        return;
    }
    if (m_stickToBottom) verticalScrollBar()->setValue(maximum);
}

void ChatMessageView::onScrolled(int value) {
    // Scrolling up lets go of the bottom, and scrolling back down takes hold of it again.
    m_stickToBottom = atBottom();
    // A distance of 0 or more means a request is already out, so olderWanted is not sent again
    // until the range has changed.
    if (value > kNearTop || !m_model->hasOlder() || m_fromBottom >= 0) return;
    m_fromBottom = verticalScrollBar()->maximum() - value;
    Q_EMIT olderWanted();
}

void ChatMessageView::animate() {
    // A row still leaves while its fade-out lasts: the rows whose fade is over go first, or in a busy
    // conversation, where some row is always leaving, none would ever go.
    m_model->dropFadedRows();
    // This tick still lays out and repaints after stopping the timer, so the rows are also drawn
    // in their finished state.
    if (!m_model->animating()) m_animation.stop();
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void ChatMessageView::resizeEvent(QResizeEvent *event) {
    // Read before the base class handles the new size, since that can change the scroll range and
    // hide that the list stood at its end.
    m_stickToBottom = m_stickToBottom || atBottom();
    QListView::resizeEvent(event);
    refreshSizes();
}

// The result is in viewport coordinates: a part at (40, 10) of a row whose corner is at (0, 300)
// gives (40, 310). Parts without a case of their own, such as Slider and Link, give the bubble.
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

QPoint ChatMessageView::textPoint(int row, int position) const {
    const QRect rect = visualRect(m_model->index(row));
    const ChatRow &shown = m_model->row(row);
    const auto &g = m_delegate->geometry(shown, viewport()->width());
    // The row holds its document weakly. The lock keeps it alive for this call, and gives null
    // when the text is no longer laid out.
    const std::shared_ptr<QTextDocument> kept = shown.cache.document.lock();
    QTextDocument *text = kept.get();
    if (!ChatMessageDelegate::hasText(shown) || !text) return {};
    // The lines have to break at the width the text is drawn in, or the point would belong to
    // another line.
    text->setTextWidth(g.content.width());
    QTextCursor cursor(text);
    // characterCount() includes the closing paragraph separator, so "abc" counts 4 and its last
    // cursor position is 3.
    cursor.setPosition(std::clamp(position, 0, text->characterCount() - 1));
    const QTextBlock block = cursor.block();
    const QPointF blockAt = text->documentLayout()->blockBoundingRect(block).topLeft(); // lays it out
    const QTextLine line = block.layout()->lineForTextPosition(cursor.positionInBlock());
    if (!line.isValid()) return {};
    const QPointF at =
        blockAt + QPointF(line.cursorToX(cursor.positionInBlock()), line.y() + line.height() / 2);
    return rect.topLeft() + g.content.topLeft() + at.toPoint();
}

// ---- Text selection ------------------------------------------------------------------------------------

const ChatRow *ChatMessageView::rowAt(const QPoint &point, QPoint *inRow) const {
    // The returned row lies in the model's own storage, so it must not be kept past a change of
    // the model. `inRow` is left untouched when there is no row.
    const QModelIndex index = indexAt(point);
    if (!index.isValid()) return nullptr;
    if (inRow) *inRow = point - visualRect(index).topLeft();
    return &m_model->row(index.row());
}

const ChatRow *ChatMessageView::selectedRow() const {
    const QString &key = m_delegate->selection().key;
    if (key.isEmpty()) return nullptr;
    const int at = m_model->rowOf(key);
    return at < 0 ? nullptr : &m_model->row(at);
}

QPoint ChatMessageView::inSelectedRow(const QPoint &point) const {
    const int at = m_model->rowOf(m_delegate->selection().key);
    // Measured from the marked row even when the pointer is above or below it, so a drag that
    // leaves the row goes on marking its text.
    return at < 0 ? point : point - visualRect(m_model->index(at)).topLeft();
}

bool ChatMessageView::hasSelectedText() const {
    return !selectedText().isEmpty();
}

QString ChatMessageView::selectedKey() const {
    return hasSelectedText() ? m_delegate->selection().key : QString();
}

QString ChatMessageView::selectedText() const {
    const ChatRow *row = selectedRow();
    if (!row || m_delegate->selection().isEmpty()) return QString();
    const auto &selection = m_delegate->selection();
    return m_delegate->textBetween(*row, selection.anchor, selection.position);
}

void ChatMessageView::copySelectedText() {
    const QString text = selectedText();
    if (text.isEmpty()) return;
    if (const AppLocalizations *texts = m_delegate->look().texts)
        copyToClipboard(this, text, *texts);
    else
        QGuiApplication::clipboard()->setText(text);
}

void ChatMessageView::clearSelectedText() {
    select({});
}

void ChatMessageView::selectText(const QString &key, int anchor, int position) {
    select({key, anchor, position});
}

void ChatMessageView::select(ChatMessageDelegate::TextSelection selection) {
    m_delegate->setSelection(std::move(selection));
    // While text is marked, the list keeps the keyboard for Ctrl+C as a text field would.
    setProperty("selectsText", !m_delegate->selection().isEmpty());
    viewport()->update();
}

void ChatMessageView::followPointer(const QPoint &point) {
    QPoint inRow;
    const ChatRow *row = rowAt(point, &inRow);
    const bool onText = row && ChatMessageDelegate::hasText(*row) &&
                        m_delegate->geometry(*row, viewport()->width()).content.contains(inRow);
    using Part = ChatMessageDelegate::Part;
    const Part part = row ? m_delegate->hitTest(*row, viewport()->width(), inRow).part : Part::None;
    // Links come first because they lie inside text, where the text cursor would otherwise win.
    if (part == Part::Link)
        viewport()->setCursor(Qt::PointingHandCursor);
    else if (onText)
        viewport()->setCursor(Qt::IBeamCursor);
    else if (part != Part::None && part != Part::Bubble)
        viewport()->setCursor(Qt::PointingHandCursor);
    else
        viewport()->unsetCursor();
}

bool ChatMessageView::event(QEvent *event) {
    // The window's own shortcuts must not take Ctrl+C from marked text.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy) && hasSelectedText()) {
        // Once the override is accepted, Qt delivers the keys as a normal key press, and
        // keyPressEvent() does the copying.
        event->accept();
        return true;
    }
    return QListView::event(event);
}

void ChatMessageView::keyPressEvent(QKeyEvent *event) {
    // Handled ahead of the base view, whose own copy takes the current item's whole display text.
    if (event->matches(QKeySequence::Copy) && hasSelectedText()) {
        copySelectedText();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void ChatMessageView::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QListView::mousePressEvent(event);
        return;
    }
    QPoint inRow;
    const ChatRow *row = rowAt(event->position().toPoint(), &inRow);
    const int position = row ? m_delegate->textPosition(*row, viewport()->width(), inRow) : -1;
    // A position of 0 or more also proves that there is a row, so `row` may be dereferenced after
    // it.
    const bool onText =
        position >= 0 && m_delegate->geometry(*row, viewport()->width()).content.contains(inRow);
    // The anchor stays: with 5 to 9 marked, a press with Shift at 20 marks 5 to 20.
    if (onText && event->modifiers().testFlag(Qt::ShiftModifier) && selectedRow() == row) {
        auto extended = m_delegate->selection();
        extended.position = position;
        select(extended);
        m_selecting = true;
    } else if (onText) {
        // Anchor and position are equal, so nothing is marked yet. A move turns this into a
        // selection; a release without one is handled as a click.
        select({row->key, position, position});
        m_selecting = true;
    } else {
        select({});
    }
    QListView::mousePressEvent(event);
}

void ChatMessageView::mouseMoveEvent(QMouseEvent *event) {
    if (!m_selecting || !(event->buttons() & Qt::LeftButton)) {
        followPointer(event->position().toPoint());
        QListView::mouseMoveEvent(event);
        return;
    }
    const ChatRow *row = selectedRow();
    // The marked message can leave the list in the middle of a drag.
    if (!row) return;
    auto moved = m_delegate->selection();
    moved.position =
        m_delegate->textPosition(*row, viewport()->width(), inSelectedRow(event->position().toPoint()));
    select(moved);
}

void ChatMessageView::mouseDoubleClickEvent(QMouseEvent *event) {
    QPoint inRow;
    const ChatRow *row = rowAt(event->position().toPoint(), &inRow);
    const int position = row ? m_delegate->textPosition(*row, viewport()->width(), inRow) : -1;
    if (event->button() == Qt::LeftButton && position >= 0 &&
        m_delegate->geometry(*row, viewport()->width()).content.contains(inRow)) {
        // The word's start becomes the anchor, so moving on with the button held shifts only the
        // other end.
        const auto [start, end] = m_delegate->wordAt(*row, position);
        select({row->key, start, end});
        // The release of this press must not open a link under the word.
        m_selecting = true;
        return;
    }
    QListView::mouseDoubleClickEvent(event);
}

void ChatMessageView::mouseReleaseEvent(QMouseEvent *event) {
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const bool wasSelecting = std::exchange(m_selecting, false);
    // A press that ended in marked text was a selection, not a click, and must not activate the
    // part under the pointer. The focus is taken so that Ctrl+C reaches the list.
    if (wasSelecting && hasSelectedText()) {
        setFocus(Qt::MouseFocusReason);
        return;
    }
    if (!hasSelectedText()) Q_EMIT pressedWithoutSelecting();
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) return;
    const ChatRow &row = m_model->row(index.row());
    const QRect rect = visualRect(index);
    const auto hit =
        m_delegate->hitTest(row, viewport()->width(), event->position().toPoint() - rect.topLeft());
    // A copy, since a receiver of the signals may change the model and leave `row` dangling.
    const QString key = row.key;
    using Part = ChatMessageDelegate::Part;
    switch (hit.part) {
    case Part::Menu:
        // The same spot serves two purposes: the menu for a stored operator message, sending again
        // for one not sent. For other rows a press here does nothing.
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
        // Encoding in full and then decoding once turns "a%20b" into "a b" before safeLinkTarget()
        // judges it. When that gives no target, no signal is sent.
        const QString raw = QUrl::fromPercentEncoding(hit.link.toString(QUrl::FullyEncoded).toUtf8());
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
    // Labels and seen receipts offer no menu; other rows do, whatever their side or delivery
    // state.
    if (row.kind == ChatRow::Kind::Label || row.kind == ChatRow::Kind::Seen) return;
    Q_EMIT menuRequested(row.key, event->globalPos());
}

} // namespace nuvaro
