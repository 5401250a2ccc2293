#pragma once

#include "data/m_widget.h"
#include "ui/widget_info/bloc/wi_info_state.h"

#include <QColor>
#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace nuvaro {

class BusyButton;
class HomeArticleListModel;
class PatternTile;
class RetryPanel;
class RoundPictureButton;
class TabModeCard;
class ToggleSwitch;
class UiContext;
class WiInfoBloc;

// Shapes one widget, or makes a new one: its name, how it opens on the site, its colour, language,
// pattern, what visitors may send, its texts, position, picture, landing logo and home page articles.
// The form's values stay here until OK; only the picture and the logo are stored as soon as chosen.
class WidgetInfoScreen : public QWidget {
    Q_OBJECT
public:
    // Returns the bytes of a chosen picture, or none when the user cancels.
    using ImageChooser = std::function<std::optional<QByteArray>(QWidget *parent, const QString &title)>;
    // Returns the code of a chosen help-center article, or none.
    using ArticleChooser = std::function<std::optional<QString>(QWidget *parent, const QList<HelpCat> &)>;

    struct Setup {
        QString au; // "new" makes a widget
        bool dark = false;
        ImageChooser chooseImage;     // none: the desktop's file dialog
        ArticleChooser chooseArticle; // none: the widget's help center, opened to attach an article
    };

    // The working values the form holds until OK.
    struct Form {
        bool nightmode = false;
        QColor color = QColor::fromRgba(0xFF448AFF);
        QString pattern = QStringLiteral("none");
        QString lang = QStringLiteral("fa");
        QString tabMode = QStringLiteral("1");
        bool voice = true;
        bool files = true;
        bool landingLogo = false;
        bool operatorsOnLanding = true;
        QString position = QStringLiteral("right");
        bool loadedOnce = false;

        friend bool operator==(const Form &, const Form &) = default;
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    WidgetInfoScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~WidgetInfoScreen() override;

    WiInfoBloc &bloc() const { return *m_bloc; }
    void showState(const WiInfoState &state);
    const Form &form() const { return m_form; }
    // The widget OK sends, from the form and the widget as the service has it.
    MWidget composed() const;
    void setThemeColor(const QColor &color);
    void openColorDialog();

    QLineEdit *nameField() const { return m_name; }
    QLabel *nameNeededLine() const { return m_nameNeeded; }
    QLineEdit *titleField() const { return m_title; }
    QLineEdit *descriptionField() const { return m_description; }
    QLineEdit *bottomMarginField() const { return m_bottom; }
    QLineEdit *sideMarginField() const { return m_side; }
    QLabel *sideMarginLabel() const { return m_sideLabel; }
    TabModeCard *tabCard(const QString &value) const;
    PatternTile *patternTile(const QString &pattern) const;
    QPushButton *choiceButton(const QString &value) const { return m_choices.value(value); }
    ToggleSwitch *voiceSwitch() const { return m_voice; }
    ToggleSwitch *fileSwitch() const { return m_files; }
    ToggleSwitch *logoSwitch() const { return m_logoSwitch; }
    ToggleSwitch *operatorsSwitch() const { return m_operatorsSwitch; }
    RoundPictureButton *picture() const { return m_picture; }
    RoundPictureButton *logoButton() const { return m_logo; }
    QToolButton *cameraButton() const { return m_camera; }
    QToolButton *deletePictureButton() const { return m_deletePicture; }
    QPushButton *pickColorButton() const { return m_pickColor; }
    QWidget *landingSection() const { return m_landing; }
    QWidget *logoRow() const { return m_logoRow; }
    QWidget *positionSection() const { return m_position; }
    QWidget *articlesSection() const { return m_articles; }
    QListView *articleList() const { return m_articleList; }
    QPushButton *addArticleButton() const { return m_addArticle; }
    RetryPanel *articlesRetryPanel() const { return m_articlesFailed; }
    BusyButton *okButton() const { return m_ok; }
    QLabel *problemLine() const { return m_problem; }
    QLabel *savedLine() const { return m_saved; }
    RetryPanel *retryPanel() const { return m_failed; }
    bool showsLoading() const;

    void confirm();
    // Leaves the screen; edits the service does not have are dropped only when the operator says so.
    void leave();
    bool hasUnsavedEdits() const;

Q_SIGNALS:
    // A new widget was made; the screen asks to close right after.
    void widgetCreated(const MWidget &widget);
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildForm(QWidget *parent);
    QWidget *buildPictureRow(QWidget *parent);
    QWidget *buildTabModes(QWidget *parent);
    QWidget *buildLanding(QWidget *parent);
    QWidget *buildColorRow(QWidget *parent);
    QWidget *buildChoiceRow(const QString &label, const QList<std::pair<QString, QString>> &choices,
                            QWidget *parent);
    QWidget *buildPosition(QWidget *parent);
    QWidget *buildPatterns(QWidget *parent);
    QWidget *buildArticles(QWidget *parent);
    QLineEdit *textField(const QString &label, const QString &name, QWidget *parent, QVBoxLayout *column);
    QLineEdit *marginField(const QString &name, const QString &focusKey, QWidget *parent);

    void onState();
    void draw(const WiInfoShow &state);
    void copyFrom(const MWidget &widget);
    void fillDefaultTexts();
    void redraw(bool fillTexts = true);
    void drawArticles();
    void refreshPictures();
    void choose(const QString &value);
    void choosePicture();
    void chooseLogo();
    void addArticle();
    void attachArticle(const QString &code);
    void removeArticle(const QModelIndex &index);
    std::optional<QByteArray> chooseImage(const QString &title);
    QString problemText(WiInfoProblem problem) const;

    // Everything OK would send that the form holds, to tell whether the operator changed anything.
    struct Edits {
        Form form;
        QString name, title, description, bottom, side;
        friend bool operator==(const Edits &, const Edits &) = default;
    };
    Edits edits() const;
    void followSaving(const WiInfoShow &state, bool copied);

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<WiInfoBloc> m_bloc;
    Form m_form;
    std::optional<WiInfoShow> m_shown;
    bool m_closing = false;
    std::optional<Edits> m_storedEdits; // as the service has them
    std::optional<Edits> m_sentEdits;   // sent with the OK still running

    QStackedWidget *m_pages;
    QWidget *m_loading;
    QWidget *m_formPage;
    RetryPanel *m_failed;
    RoundPictureButton *m_picture;
    QToolButton *m_camera;
    QToolButton *m_deletePicture;
    QLineEdit *m_name;
    QLabel *m_nameNeeded;
    QList<TabModeCard *> m_tabCards;
    QWidget *m_landing;
    ToggleSwitch *m_logoSwitch;
    QWidget *m_logoRow;
    RoundPictureButton *m_logo;
    ToggleSwitch *m_operatorsSwitch;
    QLabel *m_swatch;
    QPushButton *m_pickColor;
    QHash<QString, QPushButton *> m_choices; // languages and positions by value
    ToggleSwitch *m_voice;
    ToggleSwitch *m_files;
    QLineEdit *m_title;
    QLineEdit *m_description;
    QWidget *m_position;
    QLineEdit *m_bottom;
    QLabel *m_sideLabel;
    QLineEdit *m_side;
    QList<PatternTile *> m_patterns;
    QWidget *m_articles;
    HomeArticleListModel *m_articleModel;
    QListView *m_articleList;
    QPushButton *m_addArticle;
    RetryPanel *m_articlesFailed;
    QLabel *m_problem;
    QLabel *m_saved;
    BusyButton *m_ok;
};

} // namespace nuvaro
