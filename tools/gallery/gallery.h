#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace nuvaro {

class UiContext;

// One picture of the gallery: a screen or widget built with sample data.
struct Scene {
    QString name;
    QSize size;
    std::function<QWidget *(UiContext &context, bool dark)> build;
    bool modal = false; // a dialog: shown over a plain window and pictured whole
    // Opens a popup (a menu) over the built widget once it is shown; the popup is drawn into the picture.
    std::function<QWidget *(QWidget *built)> popup = nullptr;
};

// Renders every scene, light and dark, Persian and English, to PNG files in a directory.
class Gallery {
public:
    explicit Gallery(std::vector<Scene> scenes)
        : m_scenes(std::move(scenes)) {}

    int render(const QString &directory, const QString &only);

private:
    bool renderOne(const Scene &scene, UiContext &context, bool dark, const QString &file);

    std::vector<Scene> m_scenes;
};

// Sample text in the language of the scene.
inline QString pick(bool fa, const char *persian, const char *english) {
    return QString::fromUtf8(fa ? persian : english);
}

// Every scene of every family, in the order the gallery renders them.
std::vector<Scene> everyScene();

std::vector<Scene> allScenes();
std::vector<Scene> inboxScenes();
std::vector<Scene> chatScenes();
std::vector<Scene> infoScenes();
std::vector<Scene> settingsScenes();
std::vector<Scene> workingHoursScenes();
std::vector<Scene> teamScenes();
std::vector<Scene> formScenes();
std::vector<Scene> automationScenes();
std::vector<Scene> helpCenterScenes();
std::vector<Scene> botScenes();
std::vector<Scene> analyticsScenes();
std::vector<Scene> accountScenes();
std::vector<Scene> dialogScenes();
std::vector<Scene> historySearchScenes();

} // namespace nuvaro
