#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStringList>
#include <QTextItem>

#include <algorithm>
#include <tuple>
#include <memory>

namespace nuvaro::test {

// A paint device that keeps the text drawn on it, piece by piece as the painter lays it out, with where
// each piece stands. Reading the pieces from left to right shows what the eye reads: an English question
// painted as one right-to-left line comes out as "?Where can I pay".
class PaintedText : public QPaintDevice {
public:
    explicit PaintedText(QSize size = {800, 200})
        : m_size(size)
        , m_engine(std::make_unique<Engine>(this)) {}

    QPaintEngine *paintEngine() const override { return m_engine.get(); }

    // The pieces of each line (by their height), from left to right, joined.
    QString leftToRight() const {
        QList<Piece> sorted = m_pieces;
        std::sort(sorted.begin(), sorted.end(),
                  [](const Piece &a, const Piece &b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
        QString seen;
        for (const Piece &piece : sorted)
            seen += piece.text;
        return seen;
    }
    void clear() { m_pieces.clear(); }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    struct Piece {
        qreal x;
        qreal y;
        QString text;
    };

    class Engine : public QPaintEngine {
    public:
        explicit Engine(PaintedText *owner)
            : QPaintEngine(QPaintEngine::AllFeatures)
            , m_owner(owner) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        // Shapes are not kept; the base class would turn each kind into the other for ever.
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &p, const QTextItem &item) override {
            const QPointF at = painter()->transform().map(p);
            m_owner->m_pieces.append({at.x(), qRound(at.y() / 4.0) * 4.0, item.text()});
        }
        Type type() const override { return QPaintEngine::User; }

    private:
        PaintedText *m_owner;
    };

    QSize m_size;
    std::unique_ptr<Engine> m_engine;
    QList<Piece> m_pieces;
};

} // namespace nuvaro::test
