#pragma once

// For tests that install from the build folder. Every install writes its
// manifest there, and the uninstall target removes what the manifests list:
// the user's own records of an install are set aside while the test runs,
// so that the test's uninstall does not remove that install and its
// installs do not replace them, and put back when the test ends.
//
//     const KeptManifests kept(buildFolder);
//     ... cmake --install buildFolder --prefix ... ...

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

class KeptManifests {
public:
    explicit KeptManifests(const QString &buildFolder) : folder_(buildFolder), kept_(read(buildFolder))
    {
        for (const QString &name : names(folder_))
            QFile::remove(folder_.filePath(name));
    }

    ~KeptManifests()
    {
        for (const QString &name : names(folder_))
            QFile::remove(folder_.filePath(name));
        for (auto it = kept_.cbegin(); it != kept_.cend(); ++it) {
            QFile file(folder_.filePath(it.key()));
            if (file.open(QIODevice::WriteOnly))
                file.write(it.value());
        }
    }

    KeptManifests(const KeptManifests &) = delete;
    KeptManifests &operator=(const KeptManifests &) = delete;

    // The manifests in the build folder, by name.
    static QMap<QString, QByteArray> read(const QString &buildFolder)
    {
        const QDir folder(buildFolder);
        QMap<QString, QByteArray> manifests;
        for (const QString &name : names(folder)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                manifests.insert(name, file.readAll());
        }
        return manifests;
    }

private:
    static QStringList names(const QDir &folder)
    {
        return folder.entryList({QStringLiteral("install_manifest*.txt")}, QDir::Files);
    }

    QDir folder_;
    QMap<QString, QByteArray> kept_;
};
