/*
 * Builds changed copies of a department list and supplies the fixed set of emojis a department can
 * wear. The list functions take their list by value, edit that copy and return it, so the list the
 * caller holds stays as it was. Replacing and removing go by `code` alone, while moving goes by
 * position.
 */
#include "ui/departements/team_list_edits.h"

#include "core/list_moves.h"

namespace nuvaro {

// The loop runs on after a match, so every department with this code is overwritten. An unknown
// code changes nothing: the new department is not appended.
QList<Team> teamsWithReplaced(QList<Team> teams, const Team &team) {
    for (Team &one : teams) {
        if (one.code == team.code) one = team;
    }
    return teams;
}

QList<Team> teamsWithout(QList<Team> teams, const QString &code) {
    // All matches go, not just the first; if none matches, the list comes back unchanged.
    teams.removeIf([&code](const Team &one) { return one.code == code; });
    return teams;
}

QList<Team> teamsMoved(QList<Team> teams, int from, int dropAt) {
    // The copy is handed on rather than copied again. By the header's rule, moving from 0 to drop
    // position 3 in A, B, C, D gives B, C, A, D: A ends at index 2.
    return movedInList(std::move(teams), from, dropAt);
}

// The list is built on the first call and then lives as long as the program, so the returned
// reference stays valid.
const QStringList &teamEmojis() {
    static const QStringList emojis = [] {
        // Each inner list holds the code points of one picture; 0x200D joins its neighbours into a
        // single glyph. The first entry becomes a QString of length 5, as code points above 0xFFFF
        // take two UTF-16 units, so a picture has to be handled as a whole string and not as one
        // QChar.
        const QList<QList<char32_t>> points = {{0x1F469, 0x200D, 0x1F4BB},
                                               {0x1F468, 0x200D, 0x1F4BB},
                                               {0x1F469, 0x200D, 0x1F3EB},
                                               {0x1F468, 0x200D, 0x1F3EB},
                                               {0x1F469, 0x200D, 0x1F4BC},
                                               {0x1F468, 0x200D, 0x1F52C},
                                               {0x1F6E0},
                                               {0x2699},
                                               {0x1F527},
                                               {0x1F5FF},
                                               {0x1F4B5},
                                               {0x1F91D},
                                               {0x1FA99},
                                               {0x1F4B0},
                                               {0x1F4B8},
                                               {0x1F513},
                                               {0x1F511},
                                               {0x1F510},
                                               {0x270D},
                                               {0x1F4DA},
                                               {0x1F4E9},
                                               {0x1F389},
                                               {0x1F4C1},
                                               {0x270F},
                                               {0x1F5C2},
                                               {0x1F4C8},
                                               {0x1F4C9},
                                               {0x1F4F2},
                                               {0x1F5A5},
                                               {0x2328},
                                               {0x1F485},
                                               {0x1F478},
                                               {0x1F934},
                                               {0x1F9DA, 0x200D, 0x2642, 0xFE0F},
                                               {0x1F9DA, 0x200D, 0x2640, 0xFE0F},
                                               {0x1F31D},
                                               {0x1F308},
                                               {0x1F38B},
                                               {0x26F1},
                                               {0x1F388},
                                               {0x1F576},
                                               {0x1F97C},
                                               {0x1F9F5},
                                               {0x2602},
                                               {0x1F454},
                                               {0x1F9E2},
                                               {0x1F393}};
        QStringList list;
        // The size is passed along because these lists have no terminating zero.
        for (const QList<char32_t> &emoji : points)
            list.append(QString::fromUcs4(emoji.constData(), emoji.size()));
        return list;
    }();
    return emojis;
}

} // namespace nuvaro
