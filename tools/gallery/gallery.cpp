/*
 * Builds each scene's widget, lets it settle and saves a picture of it, for two languages and two
 * themes. One AppContext on a temporary data directory serves the whole run, so what a scene
 * stores there is still present for the next, and scenes must set up what they depend on. Failed
 * saves are counted and the run goes on; the result is 1 if there was one.
 */
#include "gallery.h"

#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "ui/root/panel.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/interface_language.h"
#include "ui/utils/ui_context.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace nuvaro {
namespace {

// Lets layouts, style polishing and deferred work settle before the picture is taken.
void settle() {
    QEventLoop loop;
    // The running loop also fires the zero timers with which some scenes finish their setup.
    QTimer::singleShot(30, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

bool Gallery::renderOne(const Scene &scene, UiContext &context, bool dark, const QString &file) {
    Panel::applyTheme(dark);
    QWidget host;
    host.setObjectName(QStringLiteral("page"));
    host.setAttribute(Qt::WA_StyledBackground);
    host.resize(scene.size);
    QWidget *widget = scene.build(context, dark);
    if (!scene.modal) {
        widget->setParent(&host);
        widget->resize(scene.size);
    }
    host.show();
    settle();
    QPixmap picture;
    if (scene.modal) {
        // The flags are passed on because setParent without them would turn the dialog into an
        // embedded child.
        widget->setParent(&host, widget->windowFlags());
        widget->show();
        widget->setGeometry(host.geometry());
        settle();
        picture = widget->grab();
        widget->close();
    } else {
        picture = host.grab();
        if (scene.popup) {
            QWidget *popup = scene.popup(widget);
            settle();
            if (popup && popup->isVisible()) {
                QPainter painter(&picture);
                // Global positions are subtracted to get picture coordinates: a popup at (140,
                // 260) over a host at (100, 200) is drawn at (40, 60).
                painter.drawPixmap(popup->mapToGlobal(QPoint(0, 0)) - host.mapToGlobal(QPoint(0, 0)),
                                   popup->grab());
                popup->close();
            }
        }
    }
    // Deleting the child first also takes it off the host, which therefore does not delete it
    // again.
    delete widget;
    return picture.save(file);
}

int Gallery::render(const QString &directory, const QString &only) {
    QDir().mkpath(directory);
    QTemporaryDir data;
    Config config;
    config.dataDir = data.path() + QStringLiteral("/data");
    AppContext app(config);
    int failures = 0;
    for (const QString &language : {QStringLiteral("fa"), QStringLiteral("en")}) {
        const auto texts = AppLocalizations::lookupAppLocalizations(language);
        InterfaceLanguage::apply(*texts);
        FocusRegistry focus(app.interfaceState());
        UiContext context(app, *texts, focus);
        for (const Scene &scene : m_scenes) {
            // A case-sensitive part of the name is enough: "inbox" selects inbox-wide and
            // inbox-narrow alike.
            if (!only.isEmpty() && !scene.name.contains(only)) continue;
            for (const bool dark : {false, true}) {
                const QString file = QDir(directory).filePath(
                    QStringLiteral("%1-%2-%3.png")
                        .arg(scene.name, language, dark ? QStringLiteral("dark") : QStringLiteral("light")));
                if (!renderOne(scene, context, dark, file)) {
                    QTextStream(stderr) << "cannot write " << file << '\n';
                    ++failures;
                }
            }
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace nuvaro
