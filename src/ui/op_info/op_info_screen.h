#pragma once

#include "ui/op_info/bloc/op_info_state.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QStackedWidget;
class QVBoxLayout;
class QToolButton;

namespace nuvaro {

class ActivityIndicator;
class BusyButton;
class LightInput;
class OpInfoBloc;
class RetryPanel;
class UiContext;

// An operator's picture (replaced or removed at once), name and job title (stored with OK, which closes
// the screen once the service has them).
class OpInfoScreen : public QWidget {
    Q_OBJECT
public:
    // The bytes of a picture the operator chose; none when nothing was chosen. The system's file chooser
    // when not given.
    using PictureChooser = std::function<std::optional<QByteArray>(QWidget *from)>;
    struct Setup {
        QString au;
        bool dark = false;
        PictureChooser choosePicture = nullptr;
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    OpInfoScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~OpInfoScreen() override;

    OpInfoBloc &bloc() const { return *m_bloc; }
    void showState(const OpInfoState &state);
    bool showsLoading() const;

    QLabel *pictureLabel() const { return m_picture; }
    QWidget *pictureBusy() const { return m_pictureBusy; }
    QToolButton *cameraButton() const { return m_camera; }
    QToolButton *removeButton() const { return m_remove; }
    LightInput *nameInput() const { return m_name; }
    LightInput *postInput() const { return m_post; }
    BusyButton *okButton() const { return m_ok; }
    QLabel *problemLine() const { return m_problem; }
    RetryPanel *retryPanel() const { return m_failed; }

    void choosePicture();
    void save();

Q_SIGNALS:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildContent();
    QWidget *buildPicture(QWidget *page);
    void draw(const OpInfoEdit &edit);
    void fillFields(const Operator &op);
    void refreshPicture();
    void sayProblem(const QString &text);

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<OpInfoBloc> m_bloc;
    std::optional<OpInfoEdit> m_shown;
    QStackedWidget *m_pages;
    QWidget *m_loading;
    QWidget *m_content;
    RetryPanel *m_failed;
    QLabel *m_picture;
    QWidget *m_pictureBusy;
    QToolButton *m_camera;
    QToolButton *m_remove;
    QVBoxLayout *m_fields;
    LightInput *m_name = nullptr;
    LightInput *m_post = nullptr;
    QLabel *m_problem;
    BusyButton *m_ok;
};

} // namespace nuvaro
