#pragma once

#include <QIdentityProxyModel>
#include <QLocale>

class QDateTime;

namespace nuvaro {

class AppLocalizations;

// Writes a file dialog's sizes and dates in the interface language, dates on the Jalali calendar as
// everywhere in the console. The toolkit's own file model writes them in the system's locale whatever the
// console speaks, and an English size or date inside a right-to-left column came apart.
class FileDetailsProxyModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    enum Column { SizeColumn = 1, ModifiedColumn = 3 };

    explicit FileDetailsProxyModel(const AppLocalizations &texts, QObject *parent = nullptr);
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    QString sizeText(qint64 bytes) const;
    QString modifiedText(const QDateTime &time) const;

private:
    QLocale m_locale;
    QString m_oneByte; // the toolkit writes "1 bytes"
};

} // namespace nuvaro
