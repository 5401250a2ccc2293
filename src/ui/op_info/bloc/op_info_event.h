/*
 * Requests the screen sends to OpInfoBloc; each struct owns the data it carries, so it can outlast
 * the sender's locals.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

namespace nuvaro {

struct OpInfoGetOp {};
struct OpInfoNewProfilePhoto {
    QByteArray file;
};
struct OpInfoDeleteClicked {};
struct OpInfoEditSaveClicked {
    QString name;
    QString post;
};

using OpInfoEvent =
    std::variant<OpInfoGetOp, OpInfoNewProfilePhoto, OpInfoDeleteClicked, OpInfoEditSaveClicked>;

} // namespace nuvaro
