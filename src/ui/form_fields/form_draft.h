#pragma once

#include "data/wi_config.h"

#include <optional>

namespace nuvaro {

// The message and field list that a widget shows visitors in one situation (before a chat, or while no
// operator is there), edited in a copy of the configuration until it is stored. Both forms keep the same
// three things under different keys.
class FormDraft {
public:
    struct Keys {
        bool WiConfig::*showMessage;
        QString WiConfig::*message;
        QList<MField> WiConfig::*fields;
    };
    enum class Save { New, Edit, Delete };

    FormDraft(Keys keys, WiConfig config);

    const WiConfig &config() const { return m_config; }
    bool showMessage() const { return m_config.*m_keys.showMessage; }
    const QString &message() const { return m_config.*m_keys.message; }
    const QList<MField> &fields() const { return m_config.*m_keys.fields; }
    // The field being edited: its place in the list, none for a new one.
    std::optional<qsizetype> editing() const { return m_editing; }

    void setShowMessage(bool show);
    void setMessage(const QString &text);
    // A value of the configuration that the form carries through without being one of its three.
    void setFlag(bool WiConfig::*key, bool value) { m_config.*key = value; }
    // Starts editing the field at `row` (none: a new one); what was typed in the message survives the
    // editor. The place, not the value, tells which field: two fields may be equal.
    void editField(std::optional<qsizetype> row, bool showMessage, const QString &text);
    // An edit keeps the field's place; a new field goes at the end; a delete takes the edited one out.
    void saveField(const MField &field, Save how);
    void cancelField();

    // "new", "edit" or "delete"; none for any other text.
    static std::optional<Save> saveFromText(const QString &text);

private:
    Keys m_keys;
    WiConfig m_config;
    std::optional<qsizetype> m_editing;
};

} // namespace nuvaro
