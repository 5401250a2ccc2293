/*
 * Puts together a form field's row text: the title, a star if the field is required, and the kind
 * in brackets, joined with spaces.
 */
#include "ui/form_fields/field_row_label.h"

#include "core/l10n/app_localizations.h"

#include <QStringList>

namespace nuvaro {

QString fieldKindLabel(int kind, const AppLocalizations &texts) {
    switch (kind) {
    case 1:
        return texts.fieldKindName();
    case 2:
        return texts.fieldKindMail();
    case 3:
        return texts.fieldKindPhone();
    // Any other kind has no label, and `fieldRowLabel` then leaves out the brackets too.
    default:
        return {};
    }
}

QString fieldRowLabel(const MField &field, const AppLocalizations &texts) {
    QStringList parts{field.title};
    if (field.required) parts.append(QStringLiteral("*"));
    if (const QString kind = fieldKindLabel(field.asValue(), texts); !kind.isEmpty())
        parts.append(u'(' + kind + u')');
    return parts.join(u' ');
}

} // namespace nuvaro
