/*
 * Lists a folder through one open handle: names come from readdir, and each status call is made
 * relative to that handle, so the folder's path is resolved once. The entries are appended to the
 * caller's list, and the sort then covers the whole list.
 */
#include "ordnerinhalt.h"

#include <QFile>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace tad {

namespace {
qint64 ms(const struct timespec &t) { return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000; }
} // namespace

bool ordnerLesen(const QString &ordner, QList<Ordnereintrag> &eintraege)
{
    DIR *d = ::opendir(QFile::encodeName(ordner).constData());
    if (!d)
        return false;
    const int fd = ::dirfd(d);
    while (const dirent *e = ::readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        struct stat st {};
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        Ordnereintrag x;
        x.verweis = S_ISLNK(st.st_mode);
        // A link stands for what it names; one to nothing stays a link.
        if (x.verweis && ::fstatat(fd, e->d_name, &st, 0) != 0)
            st = {};
        // Tested after the link was followed, so a link to a folder is left out too; one to
        // nothing has a zeroed st and passes with size and time 0.
        if (S_ISDIR(st.st_mode))
            continue;
        x.name = QFile::decodeName(e->d_name);
        x.groesse = st.st_size;
        x.geaendert = ms(st.st_mtim);
        eintraege << x;
    }
    ::closedir(d);
    std::sort(eintraege.begin(), eintraege.end(),
              [](const Ordnereintrag &a, const Ordnereintrag &b) { return a.name < b.name; });
    return true;
}

} // namespace tad
