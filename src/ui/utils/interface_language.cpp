#include "ui/utils/interface_language.h"

#include "core/l10n/app_localizations.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace nuvaro {
namespace {

const QString kTranslatorName = QStringLiteral("nuvaroToolkitTexts");

// The translator is a child of the application, so that it lives exactly as long as the texts it serves
// and a later language finds it to replace it.
void replaceToolkitTranslator(const QString &language) {
    if (auto *old = qApp->findChild<QTranslator *>(kTranslatorName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    const QString file = InterfaceLanguage::toolkitTranslationFile(language);
    if (file.isEmpty()) return;
    auto *translator = new QTranslator(qApp);
    translator->setObjectName(kTranslatorName);
    if (translator->load(file)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

QString InterfaceLanguage::toolkitTranslationFile(const QString &language) {
    if (language == QStringLiteral("en")) return {};
    const QString file = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                             .filePath(QStringLiteral("qtbase_%1.qm").arg(language));
    return QFileInfo::exists(file) ? file : QString();
}

void InterfaceLanguage::apply(const AppLocalizations &texts) {
    replaceToolkitTranslator(texts.localeName());
    QApplication::setLayoutDirection(texts.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

} // namespace nuvaro
