#pragma once

#include <QWidget>

#include <optional>

namespace nuvaro {

class UiContext;

// Stands where the sign-in screen will be.
class LoginPlaceholder : public QWidget {
    Q_OBJECT
public:
    LoginPlaceholder(UiContext &context, bool dark, const std::optional<QString> &rp, QWidget *parent = nullptr);

    const std::optional<QString> &rp() const { return m_rp; }

private:
    std::optional<QString> m_rp;
};

} // namespace nuvaro
