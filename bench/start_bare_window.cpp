// The reference of bench_start: a bare Qt Widgets window of the console's size, which prints the moment of
// its first paint on the monotonic clock (as the console tells its first painted inbox) and ends.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

class FirstPaintWindow : public QWidget {
protected:
    bool event(QEvent *event) override {
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::Paint && !m_told) {
            m_told = true;
            // Told once the event loop is free again, as the console's mark is: the frame is out by then.
            QTimer::singleShot(0, this, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("painted at %.3f ms of the monotonic clock\n", now.tv_sec * 1e3 + now.tv_nsec / 1e6);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return handled;
    }

private:
    bool m_told = false;
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    FirstPaintWindow window;
    window.resize(1300, 800);
    window.show();
    return QApplication::exec();
}
