#pragma once

#include "data/di.h"
#include "data/help_qustion.h"

#include <QColor>
#include <QHash>
#include <QUrl>

namespace nuvaro {

class AppLocalizations;
class PictureCache;
class VoicePlayback;

// What the chat list's rows need besides the messages: who is who, where pictures live, and the size the
// window allows a bubble.
struct ChatLook {
    const AppLocalizations *texts = nullptr;
    bool dark = false;
    int maxBubble = 400;
    bool wideWindow = true; // at least 948 wide: voice bubbles take less of the widest bubble
    QString ownAu;
    QString ownPicture;
    QHash<QString, QString> operatorPictures; // operator au -> picture name
    QHash<QString, QString> articleTitles;    // article code -> title
    QUrl serviceBase;
    QString fileHost;
    PictureCache *pictures = nullptr;
    VoicePlayback *playback = nullptr;

    QUrl operatorPicture(const QString &name) const;
    // The visitor's bubbles are coloured; what stands on them takes their colour where it needs contrast.
    static QColor visitorBubble() { return QColor::fromRgba(0xFF007AFF); }
};

} // namespace nuvaro
