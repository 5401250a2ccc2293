/*
 * Builds gallery scenes one after another, shows each and calls the given check on it. One
 * AppContext over a temporary directory serves the whole walk, while the texts, focus registry and
 * UiContext are made anew for each language. A non-empty `only` keeps the scenes whose name
 * contains it.
 */
#pragma once

#include "gallery.h"

#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "ui/root/panel.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/interface_language.h"
#include "ui/utils/ui_context.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <functional>

namespace nuvaro::test {

// Builds and shows every gallery scene, in Persian then English, as the gallery pictures it, and hands
// each shown widget (the dialog itself for a modal scene) to the check before it is torn down.
inline void walkScenes(const std::function<void(const Scene &scene, QWidget *shown, const QString &language)> &check,
                       const QString &only = {}) {
    // Declared before the AppContext, so the directory is removed after the context that works in
    // it is gone.
    QTemporaryDir data;
    Config config;
    config.dataDir = data.path() + QStringLiteral("/data");
    AppContext app(config);
    const std::vector<Scene> scenes = everyScene();
    for (const QString &language : {QStringLiteral("fa"), QStringLiteral("en")}) {
        const auto texts = AppLocalizations::lookupAppLocalizations(language);
        InterfaceLanguage::apply(*texts);
        FocusRegistry focus(app.interfaceState());
        UiContext context(app, *texts, focus);
        Panel::applyTheme(false);
        for (const Scene &scene : scenes) {
            if (!only.isEmpty() && !scene.name.contains(only)) continue;
            QWidget host;
            host.resize(scene.size);
            QWidget *widget = scene.build(context, false);
            if (!scene.modal) {
                widget->setParent(&host);
                widget->resize(scene.size);
            }
            host.show();
            if (scene.modal) {
                // Passing the flags on keeps the dialog a window of its own; the one-argument
                // setParent() would reset them.
                widget->setParent(&host, widget->windowFlags());
                widget->show();
                widget->setGeometry(host.geometry());
            }
            QTest::qWait(0);
            QCoreApplication::processEvents();
            check(scene, widget, language);
            // Deleted before `host` goes out of scope, which also takes it off the host's list of
            // children.
            delete widget;
        }
    }
    InterfaceLanguage::apply(*AppLocalizations::lookupAppLocalizations(QStringLiteral("fa")));
}

} // namespace nuvaro::test
